/*
 * Carries a picture from its recipe to checked 5-6-5 pixels. Catalogue::Add fills a recipe with
 * the sizes and key from the game's table, RenderPicture draws it on a full grid and narrows it if
 * needed, and VerifyPicture tests the result against the same recipe. Faults travel as strings,
 * empty when all is well, so checks can be chained and the first fault reported.
 */
#include "picture.h"

#include <algorithm>

#include "canvas.h"

uint16_t KeyWord(Key key) {
    switch (key) {
        case Key::kBlack:
            return kKeyBlack;
        case Key::kGreen:
            return kKeyGreen;
        case Key::kWhite:
            return kKeyWhite;
    }
    // Reached only by a value outside the enum, since the switch returns for each named key.
    return 0;
}

namespace {

// The reverse of KeyWord; a word that is neither green nor white counts as black.
Key KeyOf(uint16_t word) {
    return word == kKeyGreen ? Key::kGreen : word == kKeyWhite ? Key::kWhite : Key::kBlack;
}

}  // namespace

Rgb ColourOf(uint16_t word) {
    // Repeating the top bits stretches each channel to the full range: 31 gives 248 | 7 = 255, and
    // 1 gives 8.
    const int r = word >> 11, g = (word >> 5) & 63, b = word & 31;
    return {((r << 3) | (r >> 2)) / 255.0, ((g << 2) | (g >> 4)) / 255.0,
            ((b << 3) | (b >> 2)) / 255.0};
}

double Luma(uint16_t word) {
    return Luma(ColourOf(word));
}

double Luma(Rgb c) {
    return 255 * (0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
}

Check Both(Check first, Check second) {
    // The checks are captured by copy because the returned one outlives this call. The second runs
    // only when the first finds nothing.
    return [first, second](const Pixels565& p) {
        std::string fault = first(p);
        return fault.empty() ? second(p) : fault;
    };
}

const CataloguePicture* GamePicture(const std::string& name) {
    // Iterating by reference matters: the address returned must be that of the table's entry, not
    // of a loop copy.
    for (const CataloguePicture& picture : kCataloguePictures) {
        if (name == picture.name) {
            return &picture;
        }
    }
    return nullptr;
}

PictureSpec& Catalogue::Add(std::string name, std::function<void(Sheet&)> draw) {
    PictureSpec spec;
    spec.name = std::move(name);
    // Looks up spec.name because name has already been moved from. With no match the frame size
    // stays 0 until FaultOf reports the name.
    if (const CataloguePicture* picture = GamePicture(spec.name)) {
        spec.frameWidth = picture->frameWidth;
        spec.frameHeight = picture->frameHeight;
        spec.columns = picture->columns;
        spec.rows = picture->rows;
        spec.key = KeyOf(picture->colorKey);
    }
    spec.draw = std::move(draw);
    specs_.push_back(std::move(spec));
    // A later push_back may move the vector's storage, which is why this reference lasts only
    // until the next Add.
    return specs_.back();
}

std::string Catalogue::FaultOf() const {
    std::vector<std::string> names;
    for (const PictureSpec& spec : specs_) {
        if (GamePicture(spec.name) == nullptr) {
            return spec.name + " is not a picture of the game (render/picture_table.h)";
        }
        names.push_back(spec.name);
    }
    // Sorting puts equal names side by side for adjacent_find and is also required by the
    // binary_search below.
    std::sort(names.begin(), names.end());
    if (auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end()) {
        return *twice + " is in the catalogue twice";
    }
    for (const CataloguePicture& picture : kCataloguePictures) {
        if (!std::binary_search(names.begin(), names.end(), std::string(picture.name))) {
            return std::string(picture.name) + " of the game has no recipe";
        }
    }
    return "";
}

namespace {

// A picture narrower than its grid: drop columns evenly (the loader stretches it back).
Pixels565 Narrow(const Pixels565& grid, int width) {
    Pixels565 out{width, grid.height, {}, {}};
    out.words.resize(static_cast<size_t>(width) * grid.height);
    out.opaque.resize(out.words.size());
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at the middle of each target column: from 600 columns to 300, x = 0 reads
            // column 1 and x = 299 reads 599, so the index stays inside the grid.
            int sx = static_cast<int>((x + 0.5) * grid.width / width);
            size_t from = static_cast<size_t>(y) * grid.width + sx;
            // Word and opaque flag come from the same source pixel, unblended, so they still agree
            // about the key.
            out.words[static_cast<size_t>(y) * width + x] = grid.words[from];
            out.opaque[static_cast<size_t>(y) * width + x] = grid.opaque[from];
        }
    }
    return out;
}

bool FrameShows(const PictureSpec& spec, const Pixels565& p, int index) {
    const uint16_t key = KeyWord(spec.key);
    // Frame edges shrink with the picture: with ten 60-pixel frames stored 300 wide, the second
    // spans columns 30 to 59. Multiplying before dividing keeps the fraction until the end, and
    // each right edge is the next frame's left.
    const int scaledLeft = (index % spec.columns) * spec.frameWidth * p.width / spec.GridWidth();
    const int scaledRight =
        ((index % spec.columns) + 1) * spec.frameWidth * p.width / spec.GridWidth();
    const int top = (index / spec.columns) * spec.frameHeight;
    for (int y = top; y < top + spec.frameHeight; ++y) {
        for (int x = scaledLeft; x < scaledRight; ++x) {
            if (p.At(x, y) != key) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Pixels565 RenderPicture(const PictureSpec& spec) {
    Sheet sheet(spec);
    spec.draw(sheet);
    Pixels565 grid = sheet.Finish(spec.key);
    return spec.PixelWidth() == spec.GridWidth() ? grid : Narrow(grid, spec.PixelWidth());
}

std::string VerifyPicture(const PictureSpec& spec, const Pixels565& p) {
    // Size comes first because the later checks index the pixels by these dimensions.
    if (p.width != spec.PixelWidth() || p.height != spec.PixelHeight() ||
        p.words.size() != static_cast<size_t>(p.width) * p.height) {
        return "is " + std::to_string(p.width) + "x" + std::to_string(p.height) + ", not " +
               std::to_string(spec.PixelWidth()) + "x" + std::to_string(spec.PixelHeight());
    }
    const uint16_t key = KeyWord(spec.key);
    for (size_t i = 0; i < p.words.size(); ++i) {
        // A pixel must differ from the key exactly when it is opaque; an opaque one equal to the
        // key would vanish in the game. The reported index runs row by row: 1205 in a 600-wide
        // picture is x = 5, y = 2.
        if ((p.words[i] != key) != (p.opaque[i] != 0)) {
            return p.opaque[i]
                       ? "has an opaque pixel equal to the key at " + std::to_string(i)
                       : "has a transparent pixel that is not the key at " + std::to_string(i);
        }
    }
    // A recipe with fewer used frames than cells, such as the pulsating nova with 23, leaves the
    // cells after them unchecked.
    const int used = spec.usedFrames ? spec.usedFrames : spec.columns * spec.rows;
    for (int f = 0; f < used; ++f) {
        if (!FrameShows(spec, p, f)) {
            return "frame " + std::to_string(f + 1) + " is empty";
        }
    }
    // The recipe's own check runs last, so it can count on the size and key already being right.
    return spec.verify ? spec.verify(p) : std::string();
}
