// Where the picture lies in windows of every common shape, for both scaling modes, and
// that a mouse position maps to exactly the game pixel shown under it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"
#include "platform/frame_scaler.h"

namespace {

using platform::Rect;
using platform::Scaling;

struct Case {
    const char* shape;
    int32_t w, h;
    Rect fit;
    Rect integer;
};

const Case kCases[] = {
    {"4:3", 1024, 768, {0, 0, 1024, 768}, {112, 84, 912, 684}},
    {"4:3 at twice", 1600, 1200, {0, 0, 1600, 1200}, {0, 0, 1600, 1200}},
    {"16:9", 1920, 1080, {240, 0, 1680, 1080}, {560, 240, 1360, 840}},
    {"16:9 at 4K", 3840, 2160, {480, 0, 3360, 2160}, {720, 180, 3120, 1980}},
    {"16:10", 1680, 1050, {140, 0, 1540, 1050}, {440, 225, 1240, 825}},
    {"16:10 wide", 2560, 1600, {213, 0, 2346, 1600}, {480, 200, 2080, 1400}},
    {"5:4", 1280, 1024, {0, 32, 1280, 992}, {240, 212, 1040, 812}},
    {"an odd size", 1001, 601, {100, 0, 901, 601}, {100, 0, 900, 600}},
    // Smaller than 800x600: no whole multiple fits, so integer shrinks as fit does.
    {"smaller, 4:3", 640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}},
    {"smaller, wide", 700, 300, {150, 0, 550, 300}, {150, 0, 550, 300}},
    {"smaller, tall", 320, 500, {0, 130, 320, 370}, {0, 130, 320, 370}},
};

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

TEST(LetterboxScaling, ThePictureBoxForEachShapeAndMode) {
    for (const Case& c : kCases) {
        ExpectRect(platform::LetterboxRect(c.w, c.h, Scaling::kFit), c.fit, c.shape);
        ExpectRect(platform::LetterboxRect(c.w, c.h, Scaling::kInteger), c.integer, c.shape);
        const Rect& box = c.integer;
        if (c.w >= 800 && c.h >= 600) {
            EXPECT_EQ((box.right - box.left) % 800, 0) << c.shape;
            EXPECT_EQ((box.right - box.left) / 800, (box.bottom - box.top) / 600) << c.shape;
        }
    }
}

TEST(LetterboxScaling, TheBoxCornersMapToTheScreenCornersAndTheBarsClamp) {
    for (const Case& c : kCases) {
        for (Scaling scaling : {Scaling::kFit, Scaling::kInteger}) {
            Rect box = platform::LetterboxRect(c.w, c.h, scaling);
            auto map = [&](int32_t wx, int32_t wy) {
                int32_t x = -1;
                int32_t y = -1;
                platform::WindowToScreen(wx, wy, c.w, c.h, &x, &y, scaling);
                return std::pair{x, y};
            };
            // A window smaller than the picture shows fewer pixels than it has: its last
            // pixel stands for the game pixel just before the end.
            const int32_t w = box.right - box.left;
            const int32_t h = box.bottom - box.top;
            const auto last = std::pair((w - 1) * 800 / w, (h - 1) * 600 / h);
            if (w >= 800) {
                EXPECT_EQ(last, std::pair(799, 599)) << c.shape;
                EXPECT_EQ(map(c.w - 1, c.h - 1), last) << c.shape;
            }
            EXPECT_EQ(map(box.left, box.top), std::pair(0, 0)) << c.shape;
            EXPECT_EQ(map(box.right - 1, box.bottom - 1), last) << c.shape;
            EXPECT_EQ(map(0, 0), std::pair(0, 0)) << c.shape;
            // Beyond the box, bars and outside the window alike, the screen's edge.
            EXPECT_EQ(map(-40, c.h + 40), std::pair(0, 599)) << c.shape;
            EXPECT_EQ(map(c.w + 5, -5), std::pair(799, 0)) << c.shape;
        }
    }
}

// The scaler fills each window pixel from one game pixel; a click on that window pixel
// must land on that same game pixel, everywhere in the box, in both modes.
TEST(LetterboxScaling, EveryWindowPixelMapsToTheGamePixelDrawnThere) {
    platform::FrameScaler scaler;
    ASSERT_TRUE(scaler.SetLayout(2, 0xF800, 0x07E0, 0x001F));
    std::vector<uint16_t> columns(800 * 600);
    std::vector<uint16_t> rows(800 * 600);
    for (int32_t y = 0; y < 600; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            columns[y * 800 + x] = static_cast<uint16_t>(x);
            rows[y * 800 + x] = static_cast<uint16_t>(y);
        }
    }
    for (const Case& c : kCases) {
        for (Scaling scaling : {Scaling::kFit, Scaling::kInteger}) {
            Rect box = platform::LetterboxRect(c.w, c.h, scaling);
            std::vector<uint16_t> shownX(static_cast<size_t>(c.w) * c.h);
            std::vector<uint16_t> shownY(shownX.size());
            scaler.Draw(columns.data(), shownX.data(), c.w * 2, c.w, c.h, box);
            scaler.Draw(rows.data(), shownY.data(), c.w * 2, c.w, c.h, box);
            int wrong = 0;
            for (int32_t wy = box.top; wy < box.bottom; ++wy) {
                for (int32_t wx = box.left; wx < box.right; ++wx) {
                    int32_t x = -1;
                    int32_t y = -1;
                    platform::WindowToScreen(wx, wy, c.w, c.h, &x, &y, scaling);
                    size_t i = static_cast<size_t>(wy) * c.w + wx;
                    wrong += x != shownX[i] || y != shownY[i];
                }
            }
            EXPECT_EQ(wrong, 0) << c.shape << (scaling == Scaling::kFit ? " fit" : " integer");
        }
    }
}

// On a high-DPI display the window's logical pixels are fewer than its real ones; a mouse
// position in logical pixels lands where the picture drawn in real pixels shows.
TEST(LetterboxScaling, AHighDpiWindowMapsLogicalPositionsThroughItsRealPixels) {
    struct Dpi {
        int32_t x, y, w, h, pw, ph;
        Scaling scaling;
        std::pair<int32_t, int32_t> screen;
    };
    const Dpi cases[] = {
        // 960x540 logical, 1920x1080 real: the picture 1440x1080 real from x = 240.
        {120, 0, 960, 540, 1920, 1080, Scaling::kFit, {0, 0}},
        {480, 270, 960, 540, 1920, 1080, Scaling::kFit, {400, 300}},
        {839, 539, 960, 540, 1920, 1080, Scaling::kFit, {798, 598}},
        {100, 270, 960, 540, 1920, 1080, Scaling::kFit, {0, 300}},
        // integer: 800x600 real in the middle, from (560, 240) real, (280, 120) logical.
        {280, 120, 960, 540, 1920, 1080, Scaling::kInteger, {0, 0}},
        {680, 420, 960, 540, 1920, 1080, Scaling::kInteger, {799, 599}},
        // 1.5 times: 800x600 logical in 1200x900 real, 4:3 both.
        {400, 300, 800, 600, 1200, 900, Scaling::kFit, {400, 300}},
        {799, 599, 800, 600, 1200, 900, Scaling::kFit, {798, 598}},
        // No scaling at all: as WindowToScreen.
        {300, 100, 1200, 700, 1200, 700, Scaling::kFit, {143, 85}},
    };
    for (const Dpi& c : cases) {
        int32_t x = -1;
        int32_t y = -1;
        platform::WindowPointToScreen(c.x, c.y, c.w, c.h, c.pw, c.ph, c.scaling, &x, &y);
        EXPECT_EQ(std::pair(x, y), c.screen) << c.x << "," << c.y << " in " << c.w << "x" << c.h;
    }
}

}  // namespace
