#pragma once
// The program's flow: which screen is up, which dialogs lie over it, and which level comes
// next, decided here alone. Everyone else reads.
//
//   from            event                        verb                to
//   --------------  ---------------------------  ------------------  --------------------------
//   main menu       Play, the name dialog's OK   RequestCareerLevel  planet picture, briefing
//   custom screen   its play button              RequestCustomLevel  briefing
//   planet picture  a key                        PlanetIntroSeen     briefing
//   briefing        a key                        LevelStarting       level
//   level           lost, a life left; 5 s on    RetryLevel          briefing, the same level
//   level           lost, no life left; 5 s on   ShowScreen(-1)      game over
//   level           landed; 5 s on               -                   result screen
//   result screen   a key (career)               RequestNextLevel    (planet picture,) briefing
//   level, results  custom: lost 5 s ago, a key  EndCustomLevel      custom screen
//   game over       12 s on                      EndCareer           high scores
//   level           Esc                          -                   pause screen
//   pause screen    Back to Game, or Esc         -                   level
//   pause screen    Main Menu, then Yes          QuitToMenu          main menu
//   main menu,      Quit (Quit Game), then Yes   QuitGame            the program ends
//     pause screen
//   any             the window closed            WindowClosed        the program ends
//   main menu       Custom Level, Help, High     SwitchFromMainMenu  that screen
//                     Scores, Credits
//   screens 2 to 5  main-menu button, Esc, the   ShowScreen(0)       main menu
//                     credits' end
//   a screen        a button that asks           OpenDialog          the dialog over it
//   a dialog        its buttons, Esc             CloseDialog         the screen under it
//
// The front end draws the menu screens and the pause screen, the main thread the planet
// picture and the briefing, the game thread the level, its result screen and the game over.
// The pause is the level's own (LevelState.paused: the keyboard reader pauses, and
// ResumeFromPause in pause.h ends it); the flow takes it as the pause screen being up.
// Each end of a level (the rows that leave "level" or "result screen" after 5 s or a key)
// also asks for the next level's parameters (RequestLevelParams), which the main thread
// makes before the briefing (LevelParamsMade); a landing that reaches a level beginning a
// planet asks for its picture (RequestPlanetIntro).
//
// What the verbs write: Game.screen; the five dialog flags and screenChanging (below, read
// only); and the ShellFlags the flow decides with: levelRequested, customRequested,
// paramsRequested, retryLevel, planetIntro, customActive, gameRunning and quitRequested.
// scripts/check-flow-writes.sh fails on a write of any of them outside game/flow.cpp. The
// other ShellFlags are the threads' hand-over (game/shell_flags.h), written where they are.
//
// Dialogs. A dialog belongs to the screen it was opened on; the pause screen (screen 1 while
// the level is paused) counts as a screen of its own. Whatever takes that screen away (a
// button, Esc, the level's end, the game over, the end of the pause) closes its dialogs, so
// no dialog, and no button of one, outlives its screen. A dialog opened while another thread
// takes its screen away closes at once.
//
// Threads: every field is one atomic word, and any thread may call a verb. Each verb runs on
// the thread that draws the state it leaves: the front end's on the main thread for a click
// and on the front-end thread for a key; WindowClosed on the main thread.
#include <cstdint>
#include <functional>

#include "game/records.h"
#include "platform/shared_value.h"

// The five dialogs, in the order they are laid over the screen, the last on top.
enum class Dialog : int32_t {
    kName,        // "Your name:"
    kReminder,    // the help reminder
    kInternet,    // the "Internet Highscores" notice
    kQuitToMenu,  // "Quit to the main menu?"
    kQuitGame,    // "Quit the game?"
};
constexpr int kDialogCount = 5;

// Whether each dialog is open (0 = closed).
extern const Shared<int32_t>& nameDialogShown;
extern const Shared<int32_t>& reminderDialogShown;
extern const Shared<int32_t>& netDialogShown;
extern const Shared<int32_t>& quitToMenuDialogShown;
extern const Shared<int32_t>& quitGameDialogShown;

// Raised while the main menu's buttons switch to another screen (SwitchFromMainMenu).
extern const Shared<int32_t>& screenChanging;

// --- Screens and dialogs ---------------------------------------------------------------

// The screen comes up; the dialogs of the screen it replaces close.
void ShowScreen(Screen screen);

// A switch away from the main menu, as its buttons make one: screenChanging stands raised
// while `change` shows the new screen and puts the menu back to its closed state.
void SwitchFromMainMenu(const std::function<void()>& change);
// The front end's frame, between its screen and the dialogs: while a switch from the main
// menu is under way, a quit-game dialog (opened by Esc as the menu went) closes.
void CloseQuitDialogDuringScreenChange();

// Opens `dialog` over screen `on`, the screen its opener acted on (screen 1: the pause
// screen). Should that screen have gone meanwhile, the dialog closes again at once.
void OpenDialog(Dialog dialog, Screen on);
void CloseDialog(Dialog dialog);
// As a new front end starts: every dialog closed, no switch from the main menu under way.
void CloseEveryDialog();
// Closes each open dialog whose screen is no longer up; ShowScreen and the end of a pause
// call it.
void CloseDialogsLeftBehind();

// Whether `screen` is up; screen 1 counts as the pause screen, up while the level is paused.
bool ScreenUp(Screen screen);
// Whether a dialog lies over `screen` (screen 1: the pause screen).
bool DialogOpenOn(Screen screen);
// The screen is up and no dialog lies over it: its own widgets act.
bool ScreenFree(Screen screen);
// The dialog is open over its screen, and that screen is up: the dialog's buttons act.
bool DialogUp(Dialog dialog);
// The open dialog on top, if any.
bool TopDialog(Dialog* dialog);

// --- Levels ------------------------------------------------------------------------------

// The front end. A new career (the caller set its score, lives and level): screen 1, the
// new-planet picture, then the briefing of a career level with new parameters.
void RequestCareerLevel();
// A custom level (its settings already in LevelParams): screen 1, then its briefing.
void RequestCustomLevel();

// The main thread. The parameters asked for are made (or kept, for a retry).
void LevelParamsMade();
// A key ended the new-planet picture; the briefing follows.
void PlanetIntroSeen();
// The game thread of the requested level (a custom one or not) is about to start: the
// request is taken and the level runs. LevelStartFailed when the thread could not be made.
void LevelStarting(bool custom);
void LevelStartFailed();

// The game thread, at a level's end. A career level lost with a life left: the same level
// again, with its parameters kept. A career level landed, its results seen: the next one.
void RetryLevel();
void RequestNextLevel();
// Every level's end: the next level's parameters are to be made.
void RequestLevelParams();
// The landing reached a level that begins a planet: its picture comes before the briefing.
void RequestPlanetIntro();
// A custom level lost, or landed and its results seen: no level follows; the custom screen.
void EndCustomLevel();
// The game-over picture has stood: no level follows; the high-score screen.
void EndCareer();

// A level is requested: the main thread starts it next, and the level running (if any) ends.
bool LevelRequested();
// During play: whether Esc pauses (or resumes) the level: a level runs and may pause, none
// is requested next, and the result screen is not up.
bool LevelPausable();

// --- Leaving -----------------------------------------------------------------------------

// The pause screen's "Main Menu", then "Yes": its question closes, the level ends where it
// stands (its thread finishes it), and the main menu comes up.
void QuitToMenu();
// "Quit the game?", "Yes": the worker threads finish, then the main loop ends.
void QuitGame();
// The window's close box: the main loop ends; the shutdown stops the threads.
void WindowClosed();
// Asks the worker threads to finish: clears gameRunning and frontEndRunning, each only if
// set. The shutdown calls it, and so does QuitGame.
void StopWorkerThreads();
