/*
 * Routes a widget event to the code that acts on it. A table maps ranges of widget ids to a
 * reaction, a guard and an action; OnWidgetEvent finds the range, checks that the event is one its
 * reaction answers to, and runs the action only if the guard agrees at that moment. The guards
 * read the current screen, help page and dialogs afresh, so no state is kept here between events.
 */
#include "frontend/screens/actions.h"

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/custom_screen.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/help_screen.h"
#include "frontend/screens/high_score_screen.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/main_menu_actions.h"
#include "frontend/screens/options_page.h"
#include "frontend/screens/pause_screen.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/widgets/gui_component.h"
#include "game/flow.h"
#include "game/records.h"

namespace {

bool On(Screen screen) {
    return Game.screen == screen;
}

// The guards: when the widgets of each range act. A screen's own widgets act while no dialog
// lies over it, a dialog's buttons while it is up (game/flow.h).
bool MainMenuFree(int32_t) {
    return ScreenFree(Screen::kMainMenu);
}
bool OnCustomScreen(int32_t) {
    return On(Screen::kCustomLevel);
}
bool PauseScreenFree(int32_t) {
    return ScreenFree(Screen::kPlaying);
}
// "Next Page" before the last page, "Previous Page" after the first; the other two on any.
bool HelpPageButtonShown(int32_t id) {
    // Each page test is skipped for the other ids: page 0 refuses Previous Page, and kOptionsPage
    // refuses Next Page.
    return On(Screen::kHelp) && (id != kNextPageButton || helpPage < kOptionsPage) &&
           (id != kPreviousPageButton || helpPage > 0);
}
bool OnHelpPage(int32_t page) {
    return On(Screen::kHelp) && helpPage == page;
}
bool OnGameElementsPage(int32_t) {
    return OnHelpPage(1);
}
bool OnObstaclesPage(int32_t) {
    return OnHelpPage(2);
}
bool OnOptionsPage(int32_t) {
    return OnHelpPage(kOptionsPage);
}
bool HighScoresFree(int32_t) {
    return ScreenFree(Screen::kHighScores);
}
bool NameDialogUp(int32_t) {
    return DialogUp(Dialog::kName);
}
bool ReminderUp(int32_t) {
    return DialogUp(Dialog::kReminder);
}
bool InternetNoticeUp(int32_t) {
    return DialogUp(Dialog::kInternet);
}
bool QuitToMenuUp(int32_t) {
    return DialogUp(Dialog::kQuitToMenu);
}
bool QuitGameUp(int32_t) {
    return DialogUp(Dialog::kQuitGame);
}
bool MainMenuOpening(int32_t) {
    // False once the menu is open, so a later press on the background does nothing.
    return ScreenFree(Screen::kMainMenu) && !MainMenuOpen();
}

void CutTheOpeningShort(int32_t) {
    SkipMainMenuOpening();
}

// What a range of widgets reacts to: a button's click, with the click sound on its press;
// the pointer coming onto it; a press alone.
enum class Reaction { kClick, kHover, kPress };

// Both ends are inclusive, and an id that falls numerically between them belongs to the row, so
// renumbering the widget ids changes who handles them. A lone widget has first equal to last. The
// guard and the action receive the widget's own id, which lets one row serve buttons with
// different conditions, as HelpPageButtonShown does.
struct ActionRange {
    int32_t first;
    int32_t last;
    Reaction reaction;
    bool (*guard)(int32_t id);
    void (*act)(int32_t id);
};

using enum Reaction;

// clang-format off
constexpr ActionRange kActions[] = {
    {kPlayButton, kQuitButton, kClick, MainMenuFree, OnMainMenuClick},
    {kCustomMainMenuButton, kCustomPlayButton, kClick, OnCustomScreen, OnCustomScreenClick},
    {kSoundSwitch, kQuitGameButton, kClick, PauseScreenFree, OnPauseScreenClick},
    {kNextPageButton, kOptionsButton, kClick, HelpPageButtonShown, OnHelpPageButtonClick},
    {kFirstTopicButton, kLastTopicButton, kClick, OnGameElementsPage, OnTopicClick},
    {kFirstHelpObject, kLastHelpObject, kHover, OnObstaclesPage, OnHelpObjectHovered},
    {kMusicBox, kSaveButton, kClick, OnOptionsPage, OnOptionsPageClick},
    {kHighScoresMainMenuButton, kInternetButton, kClick, HighScoresFree, OnHighScoreScreenClick},
    {kNameOkButton, kNameCancelButton, kClick, NameDialogUp, OnDialogClick},
    {kGoToHelpButton, kReminderBox, kClick, ReminderUp, OnDialogClick},
    {kInternetOkButton, kInternetOkButton, kClick, InternetNoticeUp, OnDialogClick},
    {kQuitToMenuYesButton, kQuitToMenuNoButton, kClick, QuitToMenuUp, OnDialogClick},
    {kQuitGameYesButton, kQuitGameNoButton, kClick, QuitGameUp, OnDialogClick},
    {kMainBackground, kMainBackground, kPress, MainMenuOpening, CutTheOpeningShort},
};
// clang-format on

const ActionRange* RangeOf(int32_t id) {
    // The first row that holds the id wins, so rows must not overlap: the later one would never
    // see the shared ids.
    for (const ActionRange& range : kActions) {
        if (id >= range.first && id <= range.last) {
            return &range;
        }
    }
    return nullptr;
}

}  // namespace

void OnWidgetEvent(int32_t id, int32_t event) {
    const ActionRange* range = RangeOf(id);
    if (range == nullptr) {
        return;
    }
    // Only the low 16 bits are compared: 0x10002 counts as 2.
    const int16_t what = static_cast<int16_t>(event);
    switch (range->reaction) {
        case Reaction::kClick:
            // The guard is asked at the press and again at the click. If a dialog opens or the
            // screen changes in between, the sound has played but the action can still be refused.
            if (what == kWidgetPressed && range->guard(id)) {
                PlayEffect(clickSound);
            } else if (what == kWidgetClicked && range->guard(id)) {
                range->act(id);
            }
            break;
        case Reaction::kHover:
            if (what == kWidgetHovered && range->guard(id)) {
                range->act(id);
            }
            break;
        case Reaction::kPress:
            // No click sound on this path: the press runs the row's action directly, without
            // waiting for a click.
            if (what == kWidgetPressed && range->guard(id)) {
                range->act(id);
            }
            break;
    }
}
