#include "platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"

namespace {

// A frame black but for its four corner pixels.
std::vector<uint16_t> CornerFrame() {
    std::vector<uint16_t> frame(800 * 600, 0);
    frame[0] = 0xF800;                // red, top left
    frame[799] = 0x07E0;              // green, top right
    frame[599 * 800] = 0x001F;        // blue, bottom left
    frame[599 * 800 + 799] = 0xFFFF;  // white, bottom right
    return frame;
}

TEST(FrameScaler, ScalesIntoTheLetterboxAndConvertsColours) {
    platform::FrameScaler scaler;
    ASSERT_TRUE(scaler.SetLayout(4, 0x00FF0000, 0x0000FF00, 0x000000FF));
    const int32_t w = 1920;
    const int32_t h = 1080;
    std::vector<uint32_t> window(static_cast<size_t>(w) * h, 0xDEADBEEF);
    auto frame = CornerFrame();
    scaler.Draw(frame.data(), window.data(), w * 4, w, h, platform::LetterboxRect(w, h));
    // The picture is 1440x1080 from x = 240; each source pixel covers 1.8 columns.
    auto at = [&](int32_t x, int32_t y) { return window[static_cast<size_t>(y) * w + x]; };
    EXPECT_EQ(at(240, 0), 0x00FF0000u);
    EXPECT_EQ(at(241, 1), 0x00FF0000u);
    EXPECT_EQ(at(1679, 0), 0x0000FF00u);
    EXPECT_EQ(at(240, 1079), 0x000000FFu);
    EXPECT_EQ(at(1679, 1079), 0x00FFFFFFu);
    EXPECT_EQ(at(960, 540), 0u);
    for (int32_t y : {0, 540, 1079}) {
        EXPECT_EQ(at(0, y), 0u);  // left bar, not left as it was
        EXPECT_EQ(at(239, y), 0u);
        EXPECT_EQ(at(1680, y), 0u);  // right bar
        EXPECT_EQ(at(1919, y), 0u);
    }
}

// The window's pixels keep their black bars from one frame to the next; other pixels, or
// another box, get them painted again.
TEST(FrameScaler, PaintsTheBarsOnlyWhereTheyAreNotYet) {
    platform::FrameScaler scaler;
    ASSERT_TRUE(scaler.SetLayout(2, 0xF800, 0x07E0, 0x001F));
    const int32_t w = 1000;
    const int32_t h = 600;
    auto frame = CornerFrame();
    std::vector<uint16_t> window(static_cast<size_t>(w) * h, 0x1234);
    platform::Rect fit = platform::LetterboxRect(w, h);
    scaler.Draw(frame.data(), window.data(), w * 2, w, h, fit);
    EXPECT_EQ(window[0], 0);
    window[0] = 0x1234;  // not something the game does: shows whether the bar was painted
    scaler.Draw(frame.data(), window.data(), w * 2, w, h, fit);
    EXPECT_EQ(window[0], 0x1234) << "the same pixels and box: the bars are as they were";
    scaler.Draw(frame.data(), window.data(), w * 2, w, h, platform::Rect{0, 0, 1000, 600});
    scaler.Draw(frame.data(), window.data(), w * 2, w, h, fit);
    EXPECT_EQ(window[0], 0) << "another box came between";
    EXPECT_EQ(window[100], 0xF800);
    std::vector<uint16_t> other(window.size(), 0x1234);
    scaler.Draw(frame.data(), other.data(), w * 2, w, h, fit);
    EXPECT_EQ(other[0], 0) << "other pixels";
    EXPECT_EQ(other[999], 0);
}

// Told which rows of the frame changed, the scaler draws only the window rows that show
// them and says where: every window pixel then equals what drawing the whole frame gives.
TEST(FrameScaler, DrawsOnlyTheChangedRowsAndSaysWhere) {
    for (auto [w, h] : {std::pair(1920, 1080), std::pair(1024, 768), std::pair(640, 400),
                        std::pair(2560, 2160)}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        platform::FrameScaler scaler;
        platform::FrameScaler whole;
        ASSERT_TRUE(scaler.SetLayout(4, 0x00FF0000, 0x0000FF00, 0x000000FF));
        ASSERT_TRUE(whole.SetLayout(4, 0x00FF0000, 0x0000FF00, 0x000000FF));
        const platform::Rect box = platform::LetterboxRect(w, h);
        std::vector<uint16_t> frame(800 * 600, 0x1234);
        std::vector<uint32_t> window(static_cast<size_t>(w) * h, 0xDEADBEEF);
        std::vector<uint32_t> expected(window.size());
        auto first = scaler.Draw(frame.data(), window.data(), w * 4, w, h, box);
        ASSERT_EQ(first.size(), 1u) << "new pixels: the whole window";
        EXPECT_EQ(first[0].right, w);
        EXPECT_EQ(first[0].bottom, h);
        std::vector<uint8_t> changed(600, 0);
        for (int32_t row : {0, 1, 2, 300, 599}) {
            changed[row] = 1;
            for (int32_t x = 0; x < 800; ++x) {
                frame[row * 800 + x] = static_cast<uint16_t>(x * 81 + row);
            }
        }
        auto drawn = scaler.Draw(frame.data(), window.data(), w * 4, w, h, box, changed.data());
        whole.Draw(frame.data(), expected.data(), w * 4, w, h, box);
        EXPECT_TRUE(window == expected);
        // The bands of window rows that show a changed game row, and nothing else: rows 0
        // to 2 as one band, 300 and 599 each their own (when shown at all: scaled down, a
        // game row may be left out).
        std::vector<platform::Rect> bands;
        const int32_t boxHeight = box.bottom - box.top;
        for (int32_t y = box.top; y < box.bottom; ++y) {
            if (changed[(y - box.top) * 600 / boxHeight] == 0) {
                continue;
            }
            if (!bands.empty() && bands.back().bottom == y) {
                bands.back().bottom = y + 1;
            } else {
                bands.push_back(platform::Rect{box.left, y, box.right, y + 1});
            }
        }
        ASSERT_EQ(drawn.size(), bands.size());
        for (size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(drawn[i].left, bands[i].left);
            EXPECT_EQ(drawn[i].top, bands[i].top);
            EXPECT_EQ(drawn[i].right, bands[i].right);
            EXPECT_EQ(drawn[i].bottom, bands[i].bottom);
        }
        EXPECT_GE(drawn.size(), 2u);
        std::fill(changed.begin(), changed.end(), 0);
        EXPECT_TRUE(scaler.Draw(frame.data(), window.data(), w * 4, w, h, box, changed.data())
                        .empty());
    }
}

TEST(FrameScaler, CopiesFiveSixFiveWindowsAndRefusesOtherLayouts) {
    platform::FrameScaler scaler;
    EXPECT_FALSE(scaler.SetLayout(3, 0xFF0000, 0xFF00, 0xFF));
    EXPECT_FALSE(scaler.SetLayout(2, 0x7C00, 0x03E0, 0x001F));
    ASSERT_TRUE(scaler.SetLayout(2, 0xF800, 0x07E0, 0x001F));
    // Taller than 4:3: bars above and below.
    const int32_t w = 800;
    const int32_t h = 700;
    std::vector<uint16_t> window(static_cast<size_t>(w) * h, 0x1234);
    auto frame = CornerFrame();
    scaler.Draw(frame.data(), window.data(), w * 2, w, h, platform::LetterboxRect(w, h));
    EXPECT_EQ(window[0], 0);
    EXPECT_EQ(window[49 * w], 0);
    EXPECT_EQ(window[50 * w], 0xF800);
    EXPECT_EQ(window[50 * w + 799], 0x07E0);
    EXPECT_EQ(window[649 * w + 799], 0xFFFF);
    EXPECT_EQ(window[650 * w], 0);
}

}  // namespace
