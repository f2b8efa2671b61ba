#pragma once
// The ids the menus' widgets report under, one each (the widgets that do not report have
// id 0). The action handler tells the widgets apart by them.
#include <cstdint>

enum WidgetId : int32_t {
    // The main menu.
    kPlayButton = 0,
    kCustomLevelButton = 1,
    kHelpButton = 2,
    kHighScoresButton = 3,
    kCreditsButton = 4,
    kQuitButton = 5,
    // The custom-level screen.
    kCustomMainMenuButton = 6,
    kCustomPlayButton = 7,
    // The pause screen.
    kSoundSwitch = 8,
    kApplyButton = 9,
    kBackToGameButton = 10,
    kPauseMainMenuButton = 11,
    kQuitGameButton = 12,
    // The help pages.
    kNextPageButton = 13,
    kPreviousPageButton = 14,
    kHelpMainMenuButton = 15,
    kOptionsButton = 16,
    kFirstTopicButton = 17,  // "1" to "7"
    kLastTopicButton = 23,
    kFirstHelpObject = 24,  // the pictures of the obstacles and powerups
    kLastHelpObject = 41,
    // The options page.
    kMusicBox = 42,
    kAltimeterBox = 43,
    kShieldButton = 44,
    kBoosterKeyButton = 45,
    kLeftKeyButton = 46,
    kRightKeyButton = 47,
    kShieldKeyButton = 48,
    kPowerupKeyButton = 49,
    kSaveButton = 50,
    // The high-score screen.
    kHighScoresMainMenuButton = 51,
    kInternetButton = 52,
    // The dialogs.
    kNameOkButton = 53,
    kNameCancelButton = 54,
    kGoToHelpButton = 55,
    kContinueButton = 56,
    kReminderBox = 57,
    kInternetOkButton = 58,
    kQuitToMenuYesButton = 59,
    kQuitToMenuNoButton = 60,
    kQuitGameYesButton = 61,
    kQuitGameNoButton = 62,
    // The main menu's background: a press on it cuts the opening short.
    kMainBackground = 63,
};
