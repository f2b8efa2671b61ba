#pragma once
// The menus built as the front end builds them, on a real 800x600 back buffer with the
// game's own pictures and fonts, a sound device that mixes only when asked, and a manual
// clock. The tests play them as the front-end thread and the window procedure do: they
// draw frames and hand mouse buttons to the widgets.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "audio/ogg_sound.h"
#include "platform/clock.h"
#include "platform/surface.h"

class GUIButton;

namespace menus_test {

class MenusTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The front end built anew (with the settings in Options now).
    void Rebuild();

    // One frame as the front-end thread draws it, and the clock moved on by one frame.
    void Frame();
    // Frames until `done` holds, at most `most`; how many it took.
    template <typename Done>
    int FramesUntil(Done done, int most = 2000) {
        for (int i = 0; i < most; ++i) {
            if (done()) {
                return i;
            }
            Frame();
        }
        return -1;
    }
    // The menu opened at once, as a press on its background does.
    void OpenMainMenu();
    // The help screen on `page` with no topic, as its buttons leave it.
    static void ShowHelpPage(int32_t page);

    // The pointer to (x, y), and the left button down and up there.
    static void PointAt(int32_t x, int32_t y);
    static void Click(int32_t x, int32_t y);
    // A click in the middle of the button that reports `id`, where it is now.
    static void ClickButton(int32_t id);
    // The point ClickButton clicks: an opaque pixel of the picture the button shows.
    static void PointOnButton(int32_t id, int32_t* x, int32_t* y);
    static void Press(int32_t x, int32_t y);
    static void Release(int32_t x, int32_t y);

    static bool Playing(OggSound* sound);
    static int32_t Volume(OggSound* sound);
    static const char* LabelOf(int32_t id);

    platform::ManualClock clock{50000};
    std::unique_ptr<platform::Surface> screen;
};

}  // namespace menus_test
