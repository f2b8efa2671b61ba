// The credits on the front end's manual clock: the lines rising a pixel every 40 ms from
// the bottom edge, the music fading once they are gone, the main menu coming back with
// its own music, and any key ending them at once. Their lines are read from the screen.
#include "frontend/screens/credits_screen.h"

#include <string>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "render/fonts.h"
#include "support/screen_text.h"

namespace {

using menus_test::MenusTest;

class CreditsTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ShellFlags.keyPressed = 0;
        OpenMainMenu();
        ClickButton(kCreditsButton);
        opened = platform::GetTickCount();
        PointAt(400, 300);
    }

    bool Black() const {
        for (int i = 0; i < 800 * 600; ++i) {
            if (screen->Pixels()[i] != 0) {
                return false;
            }
        }
        return true;
    }
    // The line of the large font centred on the screen at y; "?" for anything else there.
    std::string CentredLineAt(int32_t y) const {
        for (int32_t offset : {0, 8}) {  // a line of an even or an odd length
            const std::string row =
                screen_text::Read(screen->Pixels(), *textFont, 16, offset, y, 49);
            const size_t first = row.find_first_not_of(' ');
            if (first == std::string::npos) {
                return "";
            }
            const size_t length = row.find_last_not_of(' ') + 1 - first;
            const bool centred =
                offset + 16 * static_cast<int32_t>(first) == 400 - 8 * static_cast<int32_t>(length);
            if (row.find('?') == std::string::npos && centred) {
                return row.substr(first, length);
            }
        }
        return "?";
    }
    // Frames until the credits have scrolled to `scroll`; each step must come at the first
    // frame 40 ms after the one before, and be one pixel.
    void ScrollTo(int32_t scroll) {
        while (menuStep < scroll && !HasFailure()) {
            const int32_t before = menuStep;
            const uint32_t since = platform::GetTickCount();
            const int frames = FramesUntil([&] { return menuStep != before; });
            ASSERT_EQ(menuStep, before + 1);
            ASSERT_EQ(frames, 6) << "at " << before << ", from " << since;
        }
    }

    uint32_t opened = 0;
};

// What the credits say line by line: a heading over its names, an empty line between the
// sections, the testers' names after an empty line of their own.
enum class Kind { kEmpty, kName, kHeading };
struct CreditLine {
    int32_t line;  // from 0
    Kind kind;
    const char* heading;
};

std::vector<CreditLine> TheCreditsLayout() {
    const CreditLine headings[] = {
        {0, Kind::kHeading, "Project Director"},
        {3, Kind::kHeading, "Programming"},
        {6, Kind::kHeading, "Graphics"},
        {9, Kind::kHeading, "Front-End Artwork"},
        {12, Kind::kHeading, "Music/Sound Effects"},
        {16, Kind::kHeading, "Testing/QA"},
        {19, Kind::kHeading, "Testers"},
    };
    const int32_t empty[] = {2, 5, 8, 11, 15, 18, 20};
    std::vector<CreditLine> lines;
    for (int32_t i = 0; i < 42; ++i) {
        lines.push_back({i, Kind::kName, nullptr});
    }
    for (const CreditLine& heading : headings) {
        lines[heading.line] = heading;
    }
    for (int32_t i : empty) {
        lines[i].kind = Kind::kEmpty;
    }
    return lines;
}

TEST_F(CreditsTest, TheLinesRiseFromTheBottomEdgeAndTheMusicFadesOnceTheyAreGone) {
    Frame();
    EXPECT_EQ(menuStep, 0);
    EXPECT_TRUE(Black()) << "the first line at y 600, just below the screen";
    ScrollTo(24);
    EXPECT_EQ(CentredLineAt(576), "Project Director") << "in full view after 24 pixels";
    // Each line read as it passes the middle of the screen.
    for (const CreditLine& line : TheCreditsLayout()) {
        SCOPED_TRACE(line.line);
        ScrollTo(300 + 26 * line.line);
        ASSERT_FALSE(HasFailure());
        const std::string shown = CentredLineAt(300);
        switch (line.kind) {
            case Kind::kHeading:
                EXPECT_EQ(shown, line.heading);
                break;
            case Kind::kEmpty:
                EXPECT_EQ(shown, "");
                break;
            case Kind::kName:
                EXPECT_NE(shown, "");
                EXPECT_EQ(shown.find('?'), std::string::npos) << shown;
                break;
        }
    }
    ScrollTo(1691);
    EXPECT_TRUE(Black()) << "the last line gone from the top";
    ScrollTo(1717);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(FramesUntil([] { return menuStep != 1717; }), 6);
    EXPECT_EQ(menuStep, -1) << "the fade begins at 1718";
    const uint32_t fadeStart = platform::GetTickCount() - 7;
    EXPECT_GE(fadeStart - opened, 1718u * 40) << "a little over 70 s";
    EXPECT_LT(fadeStart - opened, 1718u * 47);
    EXPECT_EQ(Volume(creditsMusic), 0);

    for (int32_t volume = -41; volume > -5000; volume -= 40) {
        FramesUntil([&] { return menuStep != volume + 40; });
        ASSERT_EQ(menuStep, volume);
        ASSERT_EQ(Volume(creditsMusic), volume);
        ASSERT_TRUE(Black());
    }
    ASSERT_TRUE(Playing(creditsMusic));
    FramesUntil([] { return Game.screen != Screen::kCredits; });
    EXPECT_EQ(Game.screen, Screen::kMainMenu) << "at the 125th step of the fade";
    const uint32_t back = platform::GetTickCount() - 7;
    EXPECT_GE(back - fadeStart, 125u * 40) << "about 5 s later";
    EXPECT_LT(back - fadeStart, 125u * 47);
    EXPECT_EQ(menuStep, 0) << "the menu opens from its start";
    EXPECT_FALSE(Playing(creditsMusic));
    EXPECT_TRUE(Playing(titleMusic));
}

TEST_F(CreditsTest, WithTheSoundOffTheMenuComesBackAtTheFadesFirstStep) {
    Options.music = 0;
    menuStep = 1717;  // the last line long gone
    FramesUntil([] { return menuStep < 0; });
    const int frames = FramesUntil([] { return Game.screen != Screen::kCredits; });
    EXPECT_EQ(frames, 6) << "the step 40 ms later";
    EXPECT_EQ(Game.screen, Screen::kMainMenu);
    EXPECT_EQ(Volume(creditsMusic), 0) << "no fade";
    EXPECT_TRUE(Playing(titleMusic));
}

TEST_F(CreditsTest, AnyKeyEndsThemAtOnceWithTheMenuMusicBack) {
    for (int32_t step : {0, 600, -1, -2001}) {  // rising, or fading
        SCOPED_TRACE(step);
        OpenMainMenu();
        ClickButton(kCreditsButton);
        ASSERT_EQ(Game.screen, Screen::kCredits);
        menuStep = step;
        Frame();
        EXPECT_EQ(Game.screen, Screen::kCredits);
        ShellFlags.keyPressed = 1;
        Frame();
        EXPECT_EQ(Game.screen, Screen::kMainMenu);
        EXPECT_EQ(menuStep, 0);
        EXPECT_FALSE(Playing(creditsMusic));
        EXPECT_TRUE(Playing(titleMusic));
        ShellFlags.keyPressed = 0;
    }
}

TEST_F(CreditsTest, AKeyHeldAsTheyOpenEndsThemAtTheFirstFrame) {
    Game.screen = Screen::kMainMenu;
    StartTitleMusic();
    OpenMainMenu();
    ShellFlags.keyPressed = 1;  // the key that went down before the click is still down
    ClickButton(kCreditsButton);
    ASSERT_EQ(Game.screen, Screen::kCredits);
    Frame();
    EXPECT_EQ(Game.screen, Screen::kMainMenu);
    EXPECT_TRUE(Playing(titleMusic));
}

TEST_F(CreditsTest, NeitherThePointerNorAnyButtonIsThere) {
    Frame();
    EXPECT_TRUE(Black()) << "neither the pointer nor its hot spot";
    StopSound(clickSound);
    for (int32_t id = 0; id < kWidgetIds; ++id) {
        if (ButtonById(id) != nullptr) {
            ClickButton(id);
            Frame();
        }
    }
    Click(790, 10);  // the main menu's background
    Frame();
    EXPECT_EQ(Game.screen, Screen::kCredits);
    EXPECT_FALSE(Playing(clickSound));
    for (int32_t dialog :
         {nameDialogShown.load(), reminderDialogShown.load(), netDialogShown.load(),
          quitToMenuDialogShown.load(), quitGameDialogShown.load()}) {
        EXPECT_EQ(dialog, 0);
    }
    EXPECT_TRUE(Playing(creditsMusic));
}

}  // namespace
