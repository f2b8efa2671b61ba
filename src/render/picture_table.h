/*
 * Describes the game's sprite sheets as constant data, so that loading code needs a name and no
 * sizes of its own. LoadFonts, for one, looks up "TEXT" here and has a sprite made from the row it
 * finds. A row gives the size of one frame and the grid it repeats in; the sheet's full size is
 * computed from these, never stored. A changed size must therefore match the picture itself and
 * any code that steps by the frame, such as the fixed advances of the fonts.
 */
#pragma once
// Every picture the game loads, by resource name: its frame size, its grid of frames, its
// colour key and who loads it. This is the one place a picture's size is written: the
// catalogue (bitmap_catalogue.h) cuts each sprite by it, and the picture generator
// (tools/artgen) draws each picture to it, so this header needs nothing but <cstdint> and
// the colour keys.
#include <cstdint>

#include "render/color_keys.h"

// Who loads a picture (a picture loaded in two places carries both).
enum PictureOwner : uint8_t {
    // The text fonts carry this bit alone, although the front end and the game both print with
    // them: the bit tells who loads a picture, not who draws it.
    kOwnerStartUp = 1 << 0,   // loaded once at start-up, kept until shutdown
    // Joined with other bits where a second copy is loaded elsewhere: "SHIP" has 2 | 8 = 10 for
    // the level and the HUD, "DEADMINE" 2 | 16 = 18 for the level and the front end.
    kOwnerLevel = 1 << 1,     // loaded by level set-up, deleted when the level ends
    // These rows stand in for level pictures but need not share their grid or key. "LARGEDEBRIS"
    // is 8 x 6 frames of 90x90, while "ALTCRAFTLD" is a single frame of 98x69; "METEOR" is keyed
    // black, "ALTCRAFTMETEOR" green. Code that picks frames must allow for both shapes.
    kOwnerAltSet = 1 << 2,    // the level's alternative craft set (the third cheat code)
    // The digit sheets "DIGITAL" and "DIGITALR" do not have this bit: they belong to the level.
    kOwnerHud = 1 << 3,       // the HUD indicators' own sprites
    // The help pictures have names and sizes of their own, so a change to a level sheet does not
    // reach them: "HELPMD" is 42x42, a "MEDIUMDEBRIS" frame 40x40.
    kOwnerFrontEnd = 1 << 4,  // loaded by the front end, kept until shutdown
    // The highest bit in use, 32. The 8-bit type has room for two more owners, 64 and 128; a
    // further one needs a wider type here and in the owners field.
    kOwnerWindow = 1 << 5,    // the window's icon
};

// One row of the table, filled by position: the order of the fields is the order of the values in
// braces. Four neighbouring fields have the same type, so swapping two of them still compiles and
// cuts the sheet wrongly. A picture with two owners has one row with both bits, not two rows.
struct CataloguePicture {
    // The lookup key, which callers spell out as text, so a rename here must be made there too. It
    // points at a string literal and is never freed.
    const char* name;
    // The width of one frame, not of the sheet. For fonts it goes with the advance in fonts.cpp:
    // "TEXT" is 16 wide and steps 16, "SMALLTEXT" is 9 wide and steps 10, leaving a one-pixel gap.
    int32_t frameWidth;
    int32_t frameHeight;
    // Frames side by side. A text font needs its 94 in one row, because PrintWithFont changes the
    // column and keeps row 1: "~" is 126 - 32 = 94, the last column. A digit font needs ten, as
    // "9" is 57 - 47 = 10.
    int32_t columns;
    int32_t rows;
    // The word that marks a pixel as not drawn, so it must be the background the picture was made
    // with. It also matters to the contact test: two black keys take its shorter scan, and on
    // 5-6-5 a white key makes the whole frame count as solid, so white does not suit a picture
    // that can be hit.
    uint16_t colorKey;
    // Test it with &, not ==: "SHIP" holds 10, which equals neither kOwnerLevel nor kOwnerHud.
    uint8_t owners;  // PictureOwner bits

    // Frames touch, with no gap or border: "TEXT" is 16 * 94 = 1504 pixels wide, the widest sheet
    // here. A frame reaching past the sheet's edge is not drawn and cannot collide.
    int32_t SheetWidth() const { return frameWidth * columns; }
    // "METEOREXPLODE" is the tallest, at 240 * 5 = 1200. For a 1 x 1 grid, such as the 800x600
    // screens, sheet and frame are the same size.
    int32_t SheetHeight() const { return frameHeight * rows; }
};

// name, frame width and height, columns and rows, colour key, owners; the icon "TSICON" last
inline constexpr CataloguePicture kCataloguePictures[] = {
    // Start-up: the new-planet pictures and the five text fonts.
    {"NEWPLANET01", 800, 600, 1, 1, kKeyBlack, kOwnerStartUp},
    {"NEWPLANET02", 800, 600, 1, 1, kKeyBlack, kOwnerStartUp},
    {"NEWPLANET03", 800, 600, 1, 1, kKeyBlack, kOwnerStartUp},
    {"NEWPLANET04", 800, 600, 1, 1, kKeyBlack, kOwnerStartUp},
    {"NEWPLANET05", 800, 600, 1, 1, kKeyBlack, kOwnerStartUp},
    {"TEXT", 16, 24, 94, 1, kKeyBlack, kOwnerStartUp},
    {"TEXTY", 16, 24, 94, 1, kKeyBlack, kOwnerStartUp},
    {"TEXTB", 16, 24, 94, 1, kKeyWhite, kOwnerStartUp},
    {"SMALLTEXT", 9, 15, 94, 1, kKeyBlack, kOwnerStartUp},
    {"SMALLTEXTB", 9, 15, 94, 1, kKeyBlack, kOwnerStartUp},
    // Level set-up: the craft and its animations, the HUD digits.
    {"LOADING", 800, 600, 1, 1, kKeyBlack, kOwnerLevel},
    {"SHIP", 38, 29, 2, 1, kKeyBlack, kOwnerLevel | kOwnerHud},
    {"SHIPLANDING", 52, 37, 2, 1, kKeyBlack, kOwnerLevel},
    {"SHIPSHIELD", 66, 66, 6, 5, kKeyBlack, kOwnerLevel},
    {"SHIELDLANDING", 66, 66, 6, 5, kKeyBlack, kOwnerLevel},
    {"BLOWUP", 150, 150, 8, 7, kKeyBlack, kOwnerLevel},
    {"SHRINK", 38, 29, 6, 6, kKeyBlack, kOwnerLevel},
    {"DIGITAL", 9, 13, 10, 1, kKeyBlack, kOwnerLevel},
    {"DIGITALR", 9, 13, 10, 1, kKeyBlack, kOwnerLevel},
    // The radiation belts and the planet surfaces (one per planet).
    {"RAD1LEFT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD1RIGHT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD2LEFT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD2RIGHT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD3LEFT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD3RIGHT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD4LEFT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD4RIGHT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD5LEFT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"RAD5RIGHT", 60, 600, 10, 1, kKeyBlack, kOwnerLevel},
    {"PLANETSCAPE1", 800, 94, 1, 1, kKeyGreen, kOwnerLevel},
    {"PLANETSCAPE2", 800, 136, 1, 1, kKeyGreen, kOwnerLevel},
    {"PLANETSCAPE3", 800, 175, 1, 1, kKeyGreen, kOwnerLevel},
    {"PLANETSCAPE4", 800, 297, 1, 1, kKeyGreen, kOwnerLevel},
    {"PLANETSCAPE5", 800, 458, 1, 1, kKeyGreen, kOwnerLevel},
    // Obstacles and their explosions.
    {"LARGEDEBRIS", 90, 90, 8, 6, kKeyBlack, kOwnerLevel},
    {"LDEXPLODE", 150, 150, 9, 6, kKeyGreen, kOwnerLevel},
    {"MEDIUMDEBRIS", 40, 40, 8, 6, kKeyBlack, kOwnerLevel},
    {"MDEXPLODE", 80, 80, 9, 6, kKeyGreen, kOwnerLevel},
    {"SMALLDEBRIS", 15, 15, 8, 6, kKeyBlack, kOwnerLevel},
    {"SDEXPLODE", 25, 25, 8, 7, kKeyGreen, kOwnerLevel},
    {"METEOR", 30, 35, 8, 6, kKeyBlack, kOwnerLevel},
    {"METEORTAIL", 30, 195, 24, 2, kKeyBlack, kOwnerLevel},
    {"METEOREXPLODE", 80, 240, 10, 5, kKeyBlack, kOwnerLevel},
    {"DEADMINE", 41, 44, 1, 1, kKeyBlack, kOwnerLevel | kOwnerFrontEnd},
    {"PHOTONTURRET", 116, 116, 7, 6, kKeyBlack, kOwnerLevel},
    {"PHOTON", 28, 28, 7, 4, kKeyBlack, kOwnerLevel},
    {"PHOTONDIE", 23, 24, 4, 2, kKeyBlack, kOwnerLevel},
    {"BLACKHOLE", 140, 140, 8, 7, kKeyGreen, kOwnerLevel},
    {"NOVASTILL", 100, 95, 1, 1, kKeyBlack, kOwnerLevel | kOwnerFrontEnd},
    {"NOVAPULSATING", 150, 150, 5, 5, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0000", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0001", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0002", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0003", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0004", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0005", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0006", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0007", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0008", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0009", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0010", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0011", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0012", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0013", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0014", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0015", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0016", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0017", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0018", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0019", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0020", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0021", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0022", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0023", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0024", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0025", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0026", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0027", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0028", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0029", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0030", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0031", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0032", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0033", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0034", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0035", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    {"NOVAEXPLODE0036", 320, 240, 1, 1, kKeyBlack, kOwnerLevel},
    // The powerups, in their order; the help screens show second copies.
    {"POWERUP_TIME", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_DOWN", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_NUKE", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_RAND", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_RAD", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_GRAVITY", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_HEALTH", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_ENERGY", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_X2", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"POWERUP_X3", 48, 48, 1, 1, kKeyGreen, kOwnerLevel | kOwnerFrontEnd},
    {"GAMEOVER", 800, 600, 1, 1, kKeyBlack, kOwnerLevel},
    {"FPS", 8, 10, 13, 1, kKeyBlack, kOwnerLevel},
    // The alternative craft set, loaded in place of the craft, shields, debris and meteor.
    {"ALTCRAFT", 38, 29, 2, 1, kKeyBlack, kOwnerAltSet},
    {"ALTCRAFTLANDING", 52, 37, 2, 1, kKeyBlack, kOwnerAltSet},
    {"ALTCRAFTSHIELD", 66, 66, 1, 1, kKeyBlack, kOwnerAltSet},
    {"ALTCRAFTLD", 98, 69, 1, 1, kKeyBlack, kOwnerAltSet},
    {"ALTCRAFTMD", 51, 26, 1, 1, kKeyBlack, kOwnerAltSet},
    {"ALTCRAFTSD", 10, 12, 1, 1, kKeyBlack, kOwnerAltSet},
    {"ALTCRAFTMETEOR", 27, 45, 1, 1, kKeyGreen, kOwnerAltSet},
    // The HUD indicators (they hold a "SHIP" of their own, above).
    {"DAMAGEINDICATOR", 37, 11, 3, 5, kKeyBlack, kOwnerHud},
    {"ENERGYINDICATOR", 26, 40, 6, 6, kKeyBlack, kOwnerHud},
    {"ENERGYRECT", 56, 26, 1, 1, kKeyBlack, kOwnerHud},
    {"TIMEINDICATOR", 24, 24, 1, 1, kKeyBlack, kOwnerHud},
    {"TIMERECT", 41, 26, 1, 1, kKeyBlack, kOwnerHud},
    {"SCORERECT", 154, 26, 1, 1, kKeyBlack, kOwnerHud},
    {"ALTIMETER", 17, 92, 2, 1, kKeyBlack, kOwnerHud},
    // The front end: pointer, slider, screens, menu items, help pictures, dialogs.
    {"CURSOR", 18, 30, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CURSOR_POINT", 1, 1, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"SLIDERBACK", 175, 7, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"SLIDERBUTTON", 26, 14, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"SLIDERTEXT", 8, 10, 10, 1, kKeyBlack, kOwnerFrontEnd},
    {"MAINBG", 800, 600, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CUSTOMBG", 800, 600, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"HIGHSCORESBG", 800, 600, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINSIDEBAR", 316, 600, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINPLAY1", 180, 107, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINPLAY2", 180, 107, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINPLAY3", 180, 107, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINCUSTOM1", 230, 131, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINCUSTOM2", 230, 131, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINCUSTOM3", 230, 131, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINHIGHSCORES1", 230, 131, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINHIGHSCORES2", 230, 131, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINHIGHSCORES3", 230, 131, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINHELP1", 177, 105, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINHELP2", 177, 105, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINHELP3", 177, 105, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINCREDITS1", 218, 123, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINCREDITS2", 218, 123, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINCREDITS3", 218, 123, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINQUIT1", 272, 87, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINQUIT2", 272, 87, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"MAINQUIT3", 272, 87, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CUSTOMMAIN1", 251, 123, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CUSTOMMAIN2", 251, 123, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CUSTOMPLAY1", 144, 71, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CUSTOMPLAY2", 144, 71, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"HELPSCREEN", 400, 300, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"HELPLD", 90, 90, 1, 1, kKeyBlack, kOwnerFrontEnd},
    {"HELPMD", 42, 42, 1, 1, kKeyBlack, kOwnerFrontEnd},
    {"HELPSD", 16, 16, 1, 1, kKeyBlack, kOwnerFrontEnd},
    {"HELPM", 32, 215, 1, 1, kKeyBlack, kOwnerFrontEnd},
    {"HELPPT", 80, 90, 1, 1, kKeyBlack, kOwnerFrontEnd},
    {"HELPBH", 142, 142, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"HIGHSCORESMAIN1", 234, 69, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"HIGHSCORESMAIN2", 234, 69, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"HIGHSCORESNET1", 113, 37, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"DIALOG", 414, 150, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"BUTTON_NORMAL", 150, 25, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"BUTTON_OVER", 150, 25, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"BUTTON_DOWN", 150, 25, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CHECKBOX_NORMAL", 16, 16, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CHECKBOX_NORMAL2", 16, 16, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CHECKBOX_DOWN", 16, 16, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CIRCLEBUTTON_NORMAL", 25, 25, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CIRCLEBUTTON_OVER", 25, 25, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"CIRCLEBUTTON_DOWN", 25, 25, 1, 1, kKeyBlack, kOwnerFrontEnd},
    {"NAMEBOX", 246, 28, 1, 1, kKeyGreen, kOwnerFrontEnd},
    {"NAMEBOXCURSOR", 2, 22, 1, 1, kKeyGreen, kOwnerFrontEnd},
    // The window's icon.
    {"TSICON", 32, 32, 1, 1, kKeyBlack, kOwnerWindow},
};
