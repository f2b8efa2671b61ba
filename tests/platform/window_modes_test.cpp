// The window's modes on SDL's dummy display (1024x768), read from the window's own pixels:
// where the picture lands after each resize and switch, in both scaling modes, and what
// Alt+Enter and a resize tell the window procedure.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/main_window.h"

namespace {

using platform::Rect;
using platform::Scaling;
using platform::WindowEvent;

// Each test gets its window, display and primary surface through Open, and TearDown gives them up
// in the reverse order. The primary is plain white and the borders around it are black, so the
// edges Lit finds in the window's pixels are the edges of the drawn picture.
class WindowModes : public testing::Test {
protected:
    void Open(const platform::WindowSettings& settings) {
        ASSERT_TRUE(platform::OpenMainWindow("Tarsolan!", settings));
        display_ = platform::Display::Create();
        ASSERT_NE(display_, nullptr);
        ASSERT_TRUE(display_->SetExclusiveMode());
        ASSERT_TRUE(display_->SetVideoMode(800, 600, 16));
        primary_ = display_->CreatePrimarySurface();
        ASSERT_NE(primary_, nullptr);
        // White sets every bit of the 5-6-5 word, so each picture pixel is non-zero in the window
        // whatever its channel order, which is all Lit looks for.
        primary_->Fill(0xFFFF);
        // Opening can queue events of its own; they are thrown away so that a test waits only for
        // those it causes itself.
        Drain();
    }
    // The display goes before the window it draws into. The resize test also calls this by hand,
    // so it has to stand being run twice in a row.
    void TearDown() override {
        display_.reset();
        platform::CloseMainWindow();
    }
    // Reads and drops events until a wait of 10 ms brings none.
    void Drain() {
        WindowEvent e;
        while (platform::WaitWindowEvent(&e, 10)) {
        }
    }

    // The rectangle of the window's pixels the white picture lit, and the window's size.
    Rect Lit(int32_t* w, int32_t* h) {
        display_->ShowFrameNow();
        // SDL makes a new window surface after a resize, so the pointer is fetched on each call
        // and not kept.
        SDL_Surface* surface = SDL_GetWindowSurface(platform::MainSdlWindow());
        EXPECT_NE(surface, nullptr);
        *w = surface->w;
        *h = surface->h;
        // An inside-out box: the first lit pixel replaces all four sides. For a first pixel at
        // (10, 20) it becomes {10, 20, 11, 21}, right and bottom being one past the last lit
        // pixel. If nothing is lit it stays inside out and matches no real box.
        Rect lit{surface->w, surface->h, 0, 0};
        for (int32_t y = 0; y < surface->h; ++y) {
            // Rows are pitch bytes apart, which can be more than the width times the bytes per
            // pixel.
            const auto* row =
                reinterpret_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int32_t x = 0; x < surface->w; ++x) {
                bool on = false;
                for (int b = 0; b < surface->format->BytesPerPixel; ++b) {
                    // One non-zero byte is enough, so the test need not know where the window
                    // keeps red, green and blue.
                    on |= row[x * surface->format->BytesPerPixel + b] != 0;
                }
                if (on) {
                    lit = {std::min(lit.left, x), std::min(lit.top, y), std::max(lit.right, x + 1),
                           std::max(lit.bottom, y + 1)};
                }
            }
        }
        return lit;
    }

    // Measures the window and compares it with the box LetterboxRect gives for the same size. This
    // checks that the drawing agrees with that function, not the function's own arithmetic. `when`
    // names the step in a failure message.
    void ExpectPictureIn(Scaling scaling, int32_t w, int32_t h, const char* when) {
        int32_t shownW = 0;
        int32_t shownH = 0;
        Rect lit = Lit(&shownW, &shownH);
        EXPECT_EQ(shownW, w) << when;
        EXPECT_EQ(shownH, h) << when;
        Rect box = platform::LetterboxRect(w, h, scaling);
        EXPECT_EQ(lit.left, box.left) << when;
        EXPECT_EQ(lit.top, box.top) << when;
        EXPECT_EQ(lit.right, box.right) << when;
        EXPECT_EQ(lit.bottom, box.bottom) << when;
    }

    std::unique_ptr<platform::Display> display_;
    // Not freed here; Open sets it anew for each display.
    platform::Surface* primary_ = nullptr;
};

TEST_F(WindowModes, ThePictureKeepsItsBoxThroughResizesInBothModes) {
    for (Scaling scaling : {Scaling::kFit, Scaling::kInteger}) {
        platform::WindowSettings settings;
        settings.fullscreen = false;
        settings.width = 1000;
        settings.height = 700;
        settings.scaling = scaling;
        Open(settings);
        ExpectPictureIn(scaling, 1000, 700, "as opened");
        // Sizes both larger than the 1024x768 display and, with 640x400, smaller than the 800x600
        // picture in both directions.
        for (auto [w, h] : {std::pair(1920, 1080), std::pair(1280, 1024), std::pair(640, 400),
                            std::pair(1680, 1050)}) {
            // No event is read between the resize and the check, so ShowFrameNow has to draw at
            // the new size by itself.
            SDL_SetWindowSize(platform::MainSdlWindow(), w, h);
            ExpectPictureIn(scaling, w, h, "resized");
        }
        // The scaling mode is given when the window opens, so the next mode needs a new window and
        // this one is closed first.
        TearDown();
    }
}

TEST_F(WindowModes, AStoredSizeLargerThanTheDisplayShrinksToIt) {
    platform::WindowSettings settings;
    settings.fullscreen = false;
    settings.width = 3000;
    settings.height = 700;
    Open(settings);
    // Each side is limited on its own: 3000 comes down to the display's 1024, while 700 fits
    // within 768 and stays, so the stored shape is not kept.
    EXPECT_EQ(platform::MainWindowSettings().width, 1024);
    EXPECT_EQ(platform::MainWindowSettings().height, 700);
    ExpectPictureIn(Scaling::kFit, 1024, 700, "as opened");
}

// Presenting copies and shows only the rows that changed; the window then holds exactly
// what the scaler draws of the whole frame, every pixel of it, and an unchanged frame is
// not shown again.
TEST_F(WindowModes, APresentShowsTheChangedRowsAndEveryPixelIsTheWholeFramesOwn) {
    platform::WindowSettings settings;
    settings.fullscreen = false;
    settings.width = 1000;
    settings.height = 700;
    Open(settings);
    auto back = display_->CreateBackBuffer();
    uint16_t* pixels = back->MutablePixels();
    for (int32_t i = 0; i < 800 * 600; ++i) {
        // Cut to 16 bits, the values wrap after some 9362 pixels, but each row starts 800 * 7 =
        // 5600 further on and no two of the 600 rows come out alike. A row copied from or to the
        // wrong place therefore shows.
        pixels[i] = static_cast<uint16_t>(i * 7);
    }
    // Handles events until the count of shown frames moves, giving up after 50 waits of at most 10
    // ms, about half a second. Returns whether a frame was shown.
    auto show = [&] {
        const uint32_t shown = display_->FramesShown();
        WindowEvent e;
        for (int i = 0; i < 50 && display_->FramesShown() == shown; ++i) {
            platform::WaitWindowEvent(&e, 10);
        }
        return display_->FramesShown() != shown;
    };
    ASSERT_EQ(display_->Present(*back), platform::kOk);
    ASSERT_TRUE(show());
    // The first and last rows, and two neighbours in between, with unchanged rows separating them:
    // the edges of the frame and a run of more than one row are both covered.
    for (int32_t row : {0, 77, 78, 599}) {
        for (int32_t x = 100; x < 200; ++x) {
            back->MutablePixels()[row * 800 + x] = 0xF81F;
        }
    }
    ASSERT_EQ(display_->Present(*back), platform::kOk);
    ASSERT_TRUE(show());
    std::vector<uint16_t> screen(800 * 600);
    // The primary must hold the whole second frame, unchanged rows included, before the window is
    // compared with it.
    display_->ReadPrimary(screen.data());
    EXPECT_TRUE(std::equal(screen.begin(), screen.end(), back->Pixels()));

    SDL_Surface* surface = SDL_GetWindowSurface(platform::MainSdlWindow());
    ASSERT_NE(surface, nullptr);
    // A second scaler draws the whole frame in one go, as the reference for a window that was
    // updated in parts. It takes the window's own channel masks, so the two can be compared byte
    // for byte.
    platform::FrameScaler whole;
    const SDL_PixelFormat* f = surface->format;
    ASSERT_TRUE(whole.SetLayout(f->BytesPerPixel, f->Rmask, f->Gmask, f->Bmask));
    // The vector starts zeroed, so the borders are expected black. Its size counts the whole
    // pitch, so any padding at the row ends is compared as well.
    std::vector<uint8_t> expected(static_cast<size_t>(surface->pitch) * surface->h);
    whole.Draw(back->Pixels(), expected.data(), surface->pitch, surface->w, surface->h,
               platform::LetterboxRect(surface->w, surface->h));
    EXPECT_EQ(std::memcmp(expected.data(), surface->pixels, expected.size()), 0);

    // Present answers kOk for an unchanged frame too; only the count of shown frames tells that
    // nothing was drawn.
    ASSERT_EQ(display_->Present(*back), platform::kOk);
    EXPECT_FALSE(show()) << "the same frame again";
}

TEST_F(WindowModes, AltEnterSwitchesAndAResizeIsReported) {
    platform::WindowSettings settings;
    settings.fullscreen = false;
    settings.width = 1000;
    settings.height = 700;
    Open(settings);
    // A key press made by hand. The keycode stays 0, so Enter has to be known by its scancode, and
    // only the right Alt is held.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.mod = KMOD_RALT;
    SDL_PushEvent(&key);
    WindowEvent e;
    ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));
    EXPECT_EQ(e.type, WindowEvent::Type::kWindowChanged);
    EXPECT_TRUE(platform::MainWindowSettings().fullscreen);
    Drain();
    ExpectPictureIn(Scaling::kFit, 1024, 768, "full screen on the dummy display");

    key.key.repeat = 1;  // held: no second switch
    SDL_PushEvent(&key);
    EXPECT_FALSE(platform::WaitWindowEvent(&e, 20));
    key.key.repeat = 0;
    SDL_PushEvent(&key);
    ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));
    EXPECT_FALSE(platform::MainWindowSettings().fullscreen);
    Drain();
    // The 1000x700 window size has to survive the time in full screen, where the window was
    // 1024x768.
    ExpectPictureIn(Scaling::kFit, 1000, 700, "back in the window");

    SDL_SetWindowSize(platform::MainSdlWindow(), 900, 650);
    bool reported = false;
    // One resize may bring several events, so all are read until 50 ms pass quietly, and one
    // report among them is enough.
    while (platform::WaitWindowEvent(&e, 50)) {
        reported |= e.type == WindowEvent::Type::kWindowChanged;
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(platform::MainWindowSettings().width, 900);
    EXPECT_EQ(platform::MainWindowSettings().height, 650);
}

// A desktop without a window manager lets the player make the window smaller than its
// minimum (here SDL's own minimum is lifted to do the same): it grows back to the least
// tarsolan.ini takes, and only that is kept for the next run.
TEST_F(WindowModes, AWindowMadeTooSmallGrowsBackAndIsKeptAtTheLeast) {
    platform::WindowSettings settings;
    settings.fullscreen = false;
    settings.width = 1000;
    settings.height = 700;
    Open(settings);
    int w = 0;
    int h = 0;
    SDL_GetWindowMinimumSize(platform::MainSdlWindow(), &w, &h);
    EXPECT_EQ(w, platform::kMinWindowWidth);
    EXPECT_EQ(h, platform::kMinWindowHeight);
    // The size asked for and the size that must remain. Each side is raised on its own: 640x100
    // keeps its 640 and grows to 240 high, and 319 is one short of the least width, 320.
    struct Case {
        int32_t w, h, keptW, keptH;
    };
    for (const Case& c :
         {Case{200, 150, 320, 240}, Case{640, 100, 640, 240}, Case{319, 480, 320, 480}}) {
        // SDL would hold the size asked for to the window's minimum, so the minimum is lowered
        // before each case.
        SDL_SetWindowMinimumSize(platform::MainSdlWindow(), 1, 1);
        SDL_SetWindowSize(platform::MainSdlWindow(), c.w, c.h);
        WindowEvent e;
        while (platform::WaitWindowEvent(&e, 50)) {
            // The settings must be within bounds at every report, not only once the window has
            // settled, because the size is written out on the report.
            if (e.type == WindowEvent::Type::kWindowChanged) {
                // What the window procedure then writes to tarsolan.ini.
                EXPECT_GE(platform::MainWindowSettings().width, platform::kMinWindowWidth);
                EXPECT_GE(platform::MainWindowSettings().height, platform::kMinWindowHeight);
            }
        }
        // The real window and the settings kept for the next run must agree on the corrected size.
        SDL_GetWindowSize(platform::MainSdlWindow(), &w, &h);
        EXPECT_EQ(w, c.keptW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.keptH) << c.w << "x" << c.h;
        EXPECT_EQ(platform::MainWindowSettings().width, c.keptW) << c.w << "x" << c.h;
        EXPECT_EQ(platform::MainWindowSettings().height, c.keptH) << c.w << "x" << c.h;
    }
}

}  // namespace
