// What BuildFrontEnd makes and DestroyFrontEnd frees.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/sound_catalogue.h"
#include "frontend/keyboard_input.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/custom_screen.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/front_end.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/hit_test.h"
#include "persist/options_file.h"
#include "platform/sound_device.h"

namespace {

using menus_test::MenusTest;

// A widget as the list shows it: "P63" for a panel reporting under 63, the id of a
// button, "S" a slider, "T" the text box.
std::string Describe(GUIComponent* widget) {
    // Finds the widget's kind by trying the casts in turn. A kind not known here ends as "?",
    // which matches nothing in the expected list, so a new sort of widget cannot slip in unseen.
    if (auto* button = dynamic_cast<GUIButton*>(widget)) {
        return std::to_string(button->id);
    }
    if (auto* panel = dynamic_cast<GUIPanel*>(widget)) {
        return "P" + std::to_string(panel->id);
    }
    if (dynamic_cast<GUISlider*>(widget) != nullptr) {
        return "S";
    }
    return dynamic_cast<GUITextbox*>(widget) != nullptr ? "T" : "?";
}

// Of the 83 widgets, 27 are not offered the mouse at all. The order of the other 56 matters as
// well as their number: P63 comes before the menu's buttons, and main_menu_test.cpp relies on that
// when a single click first ends the opening and then reaches Play.
TEST_F(MenusTest, EightyThreeWidgetsFiftySixOfThemHearTheMouseInTheirOrder) {
    EXPECT_EQ(WidgetCount(), 83u);
    std::vector<std::string> order;
    for (GUIComponent* widget : mouseWidgets) {
        order.push_back(Describe(widget));
    }
    const std::vector<std::string> expected = {
        "P63", "0",  "1",  "2",  "3",  "4",  "5",                           // main menu
        "8",   "9",  "10", "11", "12",                                      // pause screen
        "6",   "7",  "S",  "S",  "S",  "S",  "S",  "S",  "S",  "S",  "S",   // custom screen
        "13",  "14", "15", "16",                                            // help page buttons
        "17",  "18", "19", "20", "21", "22", "23",                          // topic buttons
        "42",  "43", "44", "45", "46", "47", "48", "49", "50",              // options page
        "51",  "52",                                                        // high scores
        "T",   "53", "54", "55", "56", "57", "58", "59", "60", "61", "62",  // dialogs
    };
    EXPECT_EQ(order, expected);
    // The name box is the only widget that hears the keys.
    ASSERT_EQ(keyWidgets.size(), 1u);
    EXPECT_EQ(keyWidgets[0], NameBox());
    // These buttons have one picture for all three states, so neither the pointer over them nor a
    // press changes how they look.
    for (int32_t id = kFirstHelpObject; id <= kLastHelpObject; ++id) {
        ASSERT_NE(ButtonById(id), nullptr) << id;
        EXPECT_EQ(ButtonById(id)->style.normal, ButtonById(id)->style.over) << id;
        EXPECT_EQ(ButtonById(id)->style.normal, ButtonById(id)->style.down) << id;
    }
}

// A child keeps its absolute place in x and y, while GetX and GetY give it relative to its parent.
// Play reads back as -180 on a side bar at -316, so it stands at -496; the name box reads back as
// (171, 20) on a dialog at (193, 225), so it stands at (364, 245). Without a parent, as with Save,
// the two agree.
TEST_F(MenusTest, ChildrenSitWhereTheirPanelsPutThem) {
    struct Case {
        const char* what;
        GUIComponent* widget;
        float x, y;        // absolute
        float relX, relY;  // as read back
    };
    const Case cases[] = {
        {"Play, on the side bar out to the left", ButtonById(kPlayButton), -496, 326, -180, 326},
        {"Quit", ButtonById(kQuitButton), -588, 600, -272, 600},
        {"the custom play button", ButtonById(kCustomPlayButton), 360, 510, 360, 510},
        {"the last slider", CustomSlider(8), 295, 496, 295, 496},
        {"the name box", NameBox(), 364, 245, 171, 20},
        {"the name dialog's OK", ButtonById(kNameOkButton), 212, 314, 19, 89},
        {"the reminder's box", ButtonById(kReminderBox), 212, 349, 19, 124},
        {"the internet notice's OK", ButtonById(kInternetOkButton), 325, 335, 132, 110},
        {"the high-score internet button", ButtonById(kInternetButton), 661, 79, 661, 79},
        {"Save, without a parent", ButtonById(kSaveButton), 110, 308, 110, 308},
    };
    for (const Case& c : cases) {
        // The absolute place is read from the concrete types, hence the casts. A widget of another
        // kind would keep (0, 0), which no case expects, and so would fail.
        float x = 0;
        float y = 0;
        if (auto* button = dynamic_cast<GUIButton*>(c.widget)) {
            x = button->x, y = button->y;
        } else if (auto* slider = dynamic_cast<GUISlider*>(c.widget)) {
            x = slider->x, y = slider->y;
        } else if (auto* box = dynamic_cast<GUITextbox*>(c.widget)) {
            x = box->x, y = box->y;
        }
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
        EXPECT_EQ(c.widget->GetX(), c.relX) << c.what;
        EXPECT_EQ(c.widget->GetY(), c.relY) << c.what;
    }
    // The bar holds the six menu buttons and the background holds only the bar, so moving the bar
    // is enough to bring the buttons along.
    EXPECT_EQ(MainMenuSideBar()->children.size(), 6u);
    EXPECT_EQ(MainMenuSideBar()->parent->children.size(), 1u) << "the background holds the bar";
}

// Rebuilds the front end under different options and reads the widgets back. The text offsets
// centre the labels at 5 pixels less for each character: the key labels fit 74 - 5 * length, so
// "Up Arrow" with 8 gives 34 and "A" gives 69, and the shield's fit 76 - 5 * length, so "Bounce"
// gives 46. A code without a name is shown in decimal: 0x58 becomes "Key 88".
TEST_F(MenusTest, TheOptionsWidgetsShowTheSettingsTheyWereBuiltWith) {
    struct Case {
        const char* what;
        int32_t music, altimeter, shieldBounce, booster, powerup;
        bool ticked;  // the sound switch, the music box and the altimeter box alike
        const char* shieldLabel;
        int32_t shieldX;
        const char* boosterLabel;
        int32_t boosterX;
        const char* powerupLabel;
        int32_t powerupX;
    };
    const Case cases[] = {
        {"the defaults", 1, 1, 1, 0xC8, 0x1E, true, "Bounce", 46, "Up Arrow", 34, "A", 69},
        {"all off", 0, 0, 0, 0x39, 0x1D, false, "Pass Through", 16, "Spacebar", 34, "Left Control",
         14},
        {"keypad / has its own name", 1, 1, 1, 0xB5, 0x35, true, "Bounce", 46, "Keypad /", 34, "/",
         69},
        {"a code no key of the table has", 1, 1, 1, 0x58, 0, true, "Bounce", 46, "Key 88", 44,
         "Key 0", 49},
    };
    for (const Case& c : cases) {
        // Brings back the options a case does not set, among them the right key, whose label is
        // checked at the end of each round.
        SetDefaultOptions();
        Options.music = c.music;
        Options.altimeter = c.altimeter;
        Options.shieldBounce = c.shieldBounce;
        Options.keyBooster = c.booster;
        Options.keyPowerup = c.powerup;
        // The ticks and labels are taken from the options when the widgets are built, so the
        // options must be set before this.
        Rebuild();
        EXPECT_EQ(IsTicked(*ButtonById(kSoundSwitch)), c.ticked) << c.what;
        EXPECT_EQ(IsTicked(*ButtonById(kMusicBox)), c.ticked) << c.what;
        EXPECT_EQ(IsTicked(*ButtonById(kAltimeterBox)), c.ticked) << c.what;
        // Follows none of these options: it starts unticked even when the other three boxes are
        // ticked.
        EXPECT_FALSE(IsTicked(*ButtonById(kReminderBox))) << c.what;
        const ButtonStyle shield = ButtonById(kShieldButton)->GetStyle();
        EXPECT_STREQ(shield.label, c.shieldLabel) << c.what;
        EXPECT_EQ(shield.normalTextX, c.shieldX) << c.what;
        EXPECT_EQ(shield.normalTextY, 7) << c.what;
        const ButtonStyle booster = ButtonById(kBoosterKeyButton)->GetStyle();
        EXPECT_STREQ(booster.label, c.boosterLabel) << c.what;
        EXPECT_EQ(booster.normalTextX, c.boosterX) << c.what;
        EXPECT_EQ(booster.downTextX, c.boosterX) << c.what;
        const ButtonStyle powerup = ButtonById(kPowerupKeyButton)->GetStyle();
        EXPECT_STREQ(powerup.label, c.powerupLabel) << c.what;
        EXPECT_EQ(powerup.overTextX, c.powerupX) << c.what;
        EXPECT_STREQ(LabelOf(kRightKeyButton), "Right Arrow") << c.what;
    }
}

// The music option governs the effects too: with it off, all six sounds are built at the lowest
// volume. They still exist and are usable, and the title music still plays, only unheard.
TEST_F(MenusTest, WithTheSoundOffEveryMenuSoundIsBuiltSilent) {
    for (int32_t music : {1, 0}) {
        Options.music = music;
        Rebuild();
        const int32_t volume = music ? 0 : platform::kVolumeMin;
        // The pointers are fetched again in each round, because Rebuild replaces the sounds and
        // earlier ones would no longer be valid.
        for (OggSound* sound : {titleMusic.get(), creditsMusic.get(), sidebarSound.get(),
                                buttonSound.get(), clickSound.get(), miscSound.get()}) {
            ASSERT_NE(sound, nullptr);
            EXPECT_TRUE(sound->Usable());
            EXPECT_EQ(Volume(sound), volume) << music;
        }
        EXPECT_TRUE(Playing(titleMusic)) << "the menu music starts with the front end";
    }
}

// After the front end is destroyed, the lists must be empty and the lookups must answer null, so
// that nothing can still reach a freed widget, sprite or sound.
TEST_F(MenusTest, DestroyingFreesEverythingItBuilt) {
    DestroyFrontEnd();
    EXPECT_EQ(WidgetCount(), 0u);
    EXPECT_TRUE(mouseWidgets.empty());
    EXPECT_TRUE(keyWidgets.empty());
    EXPECT_EQ(cursorPointSprite.load(), nullptr);
    EXPECT_EQ(FrontEndSprite("CURSOR"), nullptr);
    EXPECT_EQ(FrontEndSprite("MAINBG"), nullptr);
    EXPECT_EQ(ButtonById(kPlayButton), nullptr);
    for (OggSound* sound : {titleMusic.get(), creditsMusic.get(), sidebarSound.get(),
                            buttonSound.get(), clickSound.get(), miscSound.get()}) {
        EXPECT_EQ(sound, nullptr);
    }
    BuildFrontEnd();  // for the fixture's own DestroyFrontEnd
}

// The screens whose background covers the whole frame are drawn without the clear: the
// frame comes out the same, pixel for pixel, whatever the back buffer held before. The
// others are drawn on a cleared one.
TEST_F(MenusTest, OnlyTheScreensWithAWholeBackgroundGoWithoutTheClear) {
    // A menu still opening would move between the two drawings compared below; once open it rests,
    // and both come out alike.
    OpenMainMenu();
    PointAt(500, 400);
    struct Case {
        Screen screen;
        bool covers;
    };
    const Case cases[] = {{Screen::kMainMenu, true},    {Screen::kCustomLevel, true},
                          {Screen::kHighScores, true},  {Screen::kHelp, false},
                          {Screen::kPlaying, false},    {Screen::kCredits, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        Game.screen = c.screen;
        EXPECT_EQ(FrontEndScreenCoversFrame(), c.covers);
        // For the screens that need the clear only the answer itself is checked, as their leftover
        // pixels would rightly differ.
        if (!c.covers) {
            continue;
        }
        Frame();
        const std::vector<uint16_t> cleared(screen->Pixels(), screen->Pixels() + 800 * 600);
        // Fills the frame with a value the screen has to paint over completely; a single pixel
        // left untouched would differ from the copy taken before.
        screen->Fill(0xA5A5);
        DrawFrontEndScreen();
        DrawFrontEndOverlays();
        EXPECT_TRUE(std::equal(cleared.begin(), cleared.end(), screen->Pixels()));
    }
    Game.screen = Screen::kMainMenu;
}

}  // namespace
