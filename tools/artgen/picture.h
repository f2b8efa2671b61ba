#pragma once
// A picture as the game loads it: a name, an exact size, a colour key and 5-6-5 pixels,
// plus the recipe that draws it. Every family of pictures adds its recipes to a Catalogue.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "palette.h"
#include "render/picture_table.h"

class Sheet;

enum class Key { kBlack, kGreen, kWhite };

// The 5-6-5 word a key colour becomes on the game's surfaces.
uint16_t KeyWord(Key key);

// The colour of a 5-6-5 word as the screen shows it (each channel's top bits repeated).
Rgb ColourOf(uint16_t word);
// Its brightness, 0..255 (Rec. 601 weights), and a colour's.
double Luma(uint16_t word);
double Luma(Rgb c);

// The darkest grey that is not the black key, (8, 8, 8): an opaque black pixel is lifted to
// it, and the nebula backdrops keep to it as their floor.
constexpr uint16_t kDarkestGreyWord = (1 << 11) | (2 << 5) | 1;

struct Pixels565 {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> words;  // row by row, top row first
    std::vector<uint8_t> opaque;  // 1 where the drawing left a pixel that must show
    uint16_t At(int x, int y) const { return words[static_cast<size_t>(y) * width + x]; }
};

// A check of a picture's finished pixels: an empty string when it holds, else what is wrong.
using Check = std::function<std::string(const Pixels565&)>;

// Both checks, the first one's fault first.
Check Both(Check first, Check second);

struct PictureSpec {
    std::string name;
    int frameWidth = 0;
    int frameHeight = 0;
    int columns = 1;
    int rows = 1;
    Key key = Key::kBlack;
    int width = 0;       // the picture's own width when it differs from frame x columns
    int usedFrames = 0;  // frames that must show something; 0 means every cell
    std::function<void(Sheet&)> draw;
    Check verify;  // a check of its own, if any

    int GridWidth() const { return frameWidth * columns; }
    int PixelWidth() const { return width ? width : GridWidth(); }
    int PixelHeight() const { return frameHeight * rows; }
};

// The game's own record of a picture (render/picture_table.h), or null for a name the game
// does not know.
const CataloguePicture* GamePicture(const std::string& name);

class Catalogue {
public:
    // The recipe of the game's picture `name`, drawn to the frame size, grid and key the game
    // cuts it by (a name the game does not know gets no size, and FaultOf says so). The
    // returned recipe may be completed (its width, used frames, a check) until the next Add.
    PictureSpec& Add(std::string name, std::function<void(Sheet&)> draw);
    const std::vector<PictureSpec>& Specs() const { return specs_; }
    // What is wrong with the catalogue as a whole: a picture twice, a name the game does not
    // know, or a picture of the game with no recipe; an empty string when all holds.
    std::string FaultOf() const;

private:
    std::vector<PictureSpec> specs_;
};

// Draws one picture and turns it into key-respecting 5-6-5 pixels.
Pixels565 RenderPicture(const PictureSpec& spec);

// Everything the game relies on for this picture; an empty string when all holds.
std::string VerifyPicture(const PictureSpec& spec, const Pixels565& pixels);
