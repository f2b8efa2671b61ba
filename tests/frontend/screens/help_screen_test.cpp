// The help screen's pages: which buttons each shows and takes, the topics, the way back.
#include "frontend/screens/help_screen.h"

#include "frontend/front_end_thread.h"
#include "frontend/keyboard_input.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/records.h"
#include "platform/keyboard.h"
#include "render/fonts.h"
#include "support/screen_text.h"

namespace {

using menus_test::MenusTest;

class HelpScreenTest : public MenusTest {
protected:
    void SetUp() override {
        // The base class prepares the menus first, because this override replaces its SetUp and
        // nothing else would call it.
        MenusTest::SetUp();
        ShowHelpPage(0);
    }
};

TEST_F(HelpScreenTest, NextAndPreviousMoveOnePageWithinTheFour) {
    struct Step {
        int32_t button;
        int32_t pageAfter;
        int32_t topicAfter;  // a page change clears the topic; a click that does nothing not
    };
    // The steps form one walk, each starting on the page the last one left. Previous on page 0 and
    // Next on page 3 do nothing, and so does Options when page 3 is already showing, so topic 7
    // survives these clicks. From page 2, Options goes to 3 and clears it.
    const Step steps[] = {
        {kPreviousPageButton, 0, 7}, {kNextPageButton, 1, 0}, {kNextPageButton, 2, 0},
        {kNextPageButton, 3, 0},     {kNextPageButton, 3, 7}, {kOptionsButton, 3, 7},
        {kPreviousPageButton, 2, 0}, {kOptionsButton, 3, 0},  {kPreviousPageButton, 2, 0}};
    for (const Step& step : steps) {
        // Set again for each step, since a page change leaves 0 and a second clearing could not be
        // told from a click that did nothing.
        menuStep = 7;
        ClickButton(step.button);
        EXPECT_EQ(helpPage, step.pageAfter) << step.button;
        EXPECT_EQ(menuStep, step.topicAfter) << step.button << " to page " << step.pageAfter;
    }
}

// Whether anything is drawn in the rectangle (the pages other than the second have no
// background).
bool DrawnIn(const platform::Surface& screen, int32_t left, int32_t top, int32_t right,
             int32_t bottom) {
    // The right and bottom edges are left out of the search. A row is 800 pixels, so (88, 560) is
    // element 560 * 800 + 88 = 448088. One pixel that is not 0 is enough.
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            if (screen.Pixels()[y * 800 + x] != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(HelpScreenTest, EachPageDrawsItsOwnButtons) {
    struct Case {
        int32_t page;
        bool next, previous, topic, object, save;
    };
    const Case cases[] = {{0, true, false, false, false, false},
                          {1, true, true, true, false, false},
                          {2, true, true, false, true, false},
                          {3, false, true, false, false, true}};
    // The pointer waits to the right of and below every rectangle examined, so that its own
    // picture is not taken for a button.
    PointAt(790, 590);
    FreeHelpStrings();  // the introduction's texts run over the places looked at
    for (const Case& c : cases) {
        // The page is set directly, without a click, so each row depends only on the page number
        // and the frame drawn next.
        helpPage = c.page;
        Frame();
        const platform::Surface& s = *screen;
        EXPECT_EQ(DrawnIn(s, 562, 560, 712, 585), c.next) << c.page;
        EXPECT_EQ(DrawnIn(s, 88, 560, 238, 585), c.previous) << c.page;
        EXPECT_TRUE(DrawnIn(s, 246, 560, 396, 585)) << "Main Menu on page " << c.page;
        EXPECT_TRUE(DrawnIn(s, 404, 560, 554, 585)) << "Options on page " << c.page;
        EXPECT_EQ(DrawnIn(s, 687, 298, 712, 323), c.topic) << "topic 7 on page " << c.page;
        EXPECT_EQ(DrawnIn(s, 621, 307, 669, 355), c.object) << "the random powerup, " << c.page;
        // The part of Save clear of the help panel and the powerups.
        EXPECT_EQ(DrawnIn(s, 110, 308, 134, 333), c.save) << "Save on page " << c.page;
    }
}

TEST_F(HelpScreenTest, TopicButtonsActOnTheSecondPageOnly) {
    // The topics are the ids of title texts, and each title's description has the next id, hence
    // the steps of two. The third button chooses topics[2], which is 5.
    const int32_t topics[] = {1, 3, 5, 7, 9, 11, 13};
    for (int32_t page : {0, 2, 3, 1}) {
        helpPage = page;
        for (int32_t id = kFirstTopicButton; id <= kLastTopicButton; ++id) {
            // Zero means no topic, so on the other pages a click that is ignored leaves it as it
            // is.
            menuStep = 0;
            ClickButton(id);
            EXPECT_EQ(menuStep, page == 1 ? topics[id - kFirstTopicButton] : 0)
                << page << " " << id;
        }
    }
}

TEST_F(HelpScreenTest, ThePointerOnAnObjectShowsItsTopicOnTheThirdPage) {
    // The three debris share a topic, and so do the x2 and x3 multipliers.
    struct Case {
        int32_t id;
        int32_t topic;
    };
    // The topics jump from 25 to 34 because the texts 27 to 33 belong to the introduction.
    const Case cases[] = {
        {24, 15}, {25, 15}, {26, 15}, {27, 17}, {28, 19}, {29, 21}, {30, 23}, {31, 25}, {32, 34},
        {33, 36}, {34, 38}, {35, 40}, {36, 42}, {37, 44}, {38, 46}, {39, 48}, {40, 48}, {41, 50},
    };
    for (const Case& c : cases) {
        helpPage = 2;
        menuStep = 0;
        int32_t x = 0, y = 0;
        // The point found on the button is kept in x and y and used again below, so the other
        // pages are tried with the pointer in the very same place.
        PointOnButton(c.id, &x, &y);
        PointAt(x, y);
        Frame();
        EXPECT_EQ(menuStep, c.topic) << c.id;
        PointAt(5, 5);
        Frame();
        EXPECT_EQ(menuStep, c.topic) << "the topic stays once the pointer leaves";
        // These are the three pages without the objects. The topic is put back to 0 each time, or
        // the one chosen on page 2 would still be there.
        for (int32_t page : {0, 1, kOptionsPage}) {
            helpPage = page;
            menuStep = 0;
            PointAt(x, y);
            Frame();
            EXPECT_EQ(menuStep, 0) << "not drawn, not heard, on page " << page << ": " << c.id;
        }
    }
}

TEST_F(HelpScreenTest, LeftWithEscItOpensAgainOnTheIntroduction) {
    auto input = platform::InputSystem::Create();
    auto keyboard = input->CreateKeyboard();
    keyboard->SetBufferSize(platform::kKeyboardBufferEvents);
    keyboard->Acquire();
    helpPage = 2;
    menuStep = 48;  // a topic chosen
    // The press and the release wait in the keyboard's buffer until ReadKeyboard takes them.
    keyboard->QueueKey(platform::kScanEscape, true);
    keyboard->QueueKey(platform::kScanEscape, false);
    ReadKeyboard();
    ASSERT_EQ(Game.screen, Screen::kMainMenu);
    OpenMainMenu();
    // Page 2 and topic 48 were left behind by the Esc, so either leaving or opening the screen
    // must reset them. The test does not depend on which does.
    ClickButton(kHelpButton);
    EXPECT_EQ(Game.screen, Screen::kHelp);
    EXPECT_EQ(helpPage, 0);
    EXPECT_EQ(menuStep, 0);
    PointAt(5, 595);
    Frame();
    // Fourteen cells of 16 pixels are 224 wide, so the centred title starts at 400 - 112 = 288.
    EXPECT_EQ(screen_text::Read(screen->Pixels(), *textFont, 16, 288, 10, 14), "Tarsolan! Help");
}

TEST_F(HelpScreenTest, MainMenuLeadsBackFromAnyPage) {
    for (int32_t page = 0; page <= kOptionsPage; ++page) {
        // Set again in each pass, because the click of the pass before has left the help screen.
        Game.screen = Screen::kHelp;
        helpPage = page;
        // Any topic other than 0 would do, so that the clearing can be seen.
        menuStep = 9;
        ClickButton(kHelpMainMenuButton);
        EXPECT_EQ(Game.screen, Screen::kMainMenu) << page;
        EXPECT_EQ(menuStep, 0) << page;
    }
}

}  // namespace
