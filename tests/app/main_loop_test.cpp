/*
 * Drives the main window's event handler and the level start directly, without a running loop.
 * Events go into MainWndProc and their effect is read from global records: Keys, Mouse, ShellFlags
 * and the mouseWidgets list. StartRequestedLevel is tested by setting request flags and reading
 * back what it cleared, made or kept. The records outlive a test, so the flags, the widget list
 * and the mouse button are put back at the end.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/mouse_input.h"
#include "game/records.h"
#include "game/shell_flags.h"

namespace {

using Type = platform::WindowEvent::Type;

// Fields that a test leaves out are false or 0, so the button events below carry the position 0,0.
platform::WindowEvent Event(Type type, bool minimized = false, bool down = false, int x = 0,
                            int y = 0) {
    platform::WindowEvent event;
    event.type = type;
    event.minimized = minimized;
    event.down = down;
    event.x = x;
    event.y = y;
    return event;
}

void HoldEveryKey() {
    Keys.booster = 1;
    Keys.left = 1;
    Keys.right = 1;
    Keys.shield = 1;
    Keys.powerup = 1;
}

// One sum covers the five keys: 5 after HoldEveryKey, and 0 once each has been dropped.
int HeldKeys() {
    return Keys.booster + Keys.left + Keys.right + Keys.shield + Keys.powerup;
}

TEST(MainWndProc, FocusAndMinimisingDropHeldKeys) {
    for (bool minimized : {true, false}) {
        // Held again on each pass; the first leaves them released, and the second would then prove
        // nothing.
        HoldEveryKey();
        MainWndProc(Event(Type::kActivate, minimized));
        EXPECT_EQ(HeldKeys(), 0) << minimized;
    }
}

TEST(MainWndProc, CloseAsksTheLoopToEnd) {
    ShellFlags.quitRequested = 0;
    // Another event type goes first, to show that the flag is not set by just any event.
    MainWndProc(Event(Type::kWake));
    EXPECT_EQ(ShellFlags.quitRequested, 0);
    MainWndProc(Event(Type::kClose));
    EXPECT_EQ(ShellFlags.quitRequested, 1);
    ShellFlags.quitRequested = 0;
}

// Logs how the dispatch places it for the hit test (with where the pointer is then) and
// what it is told.
class RecordingMouseWidget : public GUIComponent {
public:
    // The log is borrowed and shared between widgets, so it keeps the order of calls across them;
    // it must outlive them.
    explicit RecordingMouseWidget(std::vector<std::string>* log, const char* name)
        : log_(log), name_(name) {}
    void DrawAt(float dx, float dy) override {
        // Cast to int so that the text reads "-800" and not "-800.000000".
        log_->push_back(name_ + " placed by " + std::to_string(static_cast<int>(dx)) + "," +
                        std::to_string(static_cast<int>(dy)) + " at " + std::to_string(Mouse.x) +
                        "," + std::to_string(Mouse.y));
    }
    void MouseDown() override { log_->push_back(name_ + " down"); }
    void MouseUp() override { log_->push_back(name_ + " up"); }

    void Draw() override {}
    void SetPosition(float, float) override {}
    float GetX() const override { return 0; }
    float GetY() const override { return 0; }
    void SetVisible(int32_t) override {}
    void SetEnabled(int32_t) override {}
    void SetParent(GUIPanel*, int32_t) override {}

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST(MainWndProc, MouseReachesTheWidgetsOnAChangeOnly) {
    std::vector<std::string> log;
    RecordingMouseWidget first(&log, "first");
    RecordingMouseWidget second(&log, "second");
    mouseWidgets = {&first, &second};
    // A move stores the position and logs nothing; the widgets hear of it only when the button
    // changes.
    MainWndProc(Event(Type::kMouseMove, false, false, 120, 340));
    EXPECT_EQ(Mouse.x, 120);
    EXPECT_EQ(Mouse.y, 340);
    MainWndProc(Event(Type::kMouseButton, false, true));
    MainWndProc(Event(Type::kMouseButton, false, true));  // still down: nothing new
    MainWndProc(Event(Type::kMouseMove, false, false, 5, 6));
    MainWndProc(Event(Type::kMouseButton, false, false));
    MainWndProc(Event(Type::kMouseButton, false, false));
    // Eight entries: two changes of the button, two widgets, and a placing plus a call for each.
    // The button events came with 0,0, yet the log shows 120,340 and 5,6, so the position is the
    // one stored by the last move. The first widget is told before the second is placed.
    EXPECT_EQ(log, (std::vector<std::string>{"first placed by -800,0 at 120,340", "first down",
                                             "second placed by -800,0 at 120,340", "second down",
                                             "first placed by -800,0 at 5,6", "first up",
                                             "second placed by -800,0 at 5,6", "second up"}));
    // The list holds pointers to this test's locals, so it has to be emptied before they go.
    mouseWidgets.clear();
    MainWndProc(Event(Type::kMouseButton, false, true));
    EXPECT_EQ(log.size(), 8u) << "an emptied list tells no one";
    // Leaves the button up, or the first press in another test would count as no change.
    MainWndProc(Event(Type::kMouseButton, false, false));
}

// A career level asked for while no game thread runs, looked at once with no key pressed:
// the parameters come first (a replay keeps them), then the new-planet picture or the
// briefing; no thread starts.
TEST(MainLoop, LevelRequestMakesTheParametersThenShowsThePictureOrTheBriefing) {
    struct Case {
        const char* name;
        int retry, planetIntro, keyPressed;
        bool generated;  // the generator ran
        int planetIntroAfter;
    };
    const Case cases[] = {
        {"a new level is generated", 0, 0, 0, true, 0},
        {"a replay keeps the parameters", 1, 0, 0, false, 0},
        {"the picture waits for a key", 0, 1, 0, true, 1},
        {"a key on the picture dismisses it alone", 0, 1, 1, true, 0},
    };
    for (const Case& c : cases) {
        ShellFlags = ShellFlagsRecord{};
        Game.level = 1;
        LevelParams.smallDebris = 7;  // no level is made with so few
        // Low on purpose, so that the refill to 100 shows in each case, a replay included.
        Ship.energy = 5.0f;
        ShellFlags.levelRequested = 1;
        ShellFlags.paramsRequested = 1;
        ShellFlags.retryLevel = c.retry;
        ShellFlags.planetIntro = c.planetIntro;
        ShellFlags.keyPressed = c.keyPressed;
        EXPECT_TRUE(StartRequestedLevel()) << c.name;
        // The 7 survives only in the replay case, where retryLevel holds the generator back.
        EXPECT_EQ(LevelParams.smallDebris != 7, c.generated) << c.name;
        EXPECT_EQ(Ship.energy, 100.0f) << c.name;
        EXPECT_EQ(ShellFlags.paramsRequested, 0) << c.name;
        EXPECT_EQ(ShellFlags.retryLevel, 0) << c.name;
        EXPECT_EQ(ShellFlags.planetIntro, c.planetIntroAfter) << c.name;
        // Cleared in each case, so the press that dismissed the picture is used up.
        EXPECT_EQ(ShellFlags.keyPressed, 0) << c.name;
        EXPECT_EQ(ShellFlags.loadingMusicOn, 1) << c.name << ": the loading music plays";
        EXPECT_EQ(ShellFlags.gameThreadIdle, 1) << c.name;
        // The request stays open: the level has been prepared but not begun.
        EXPECT_EQ(ShellFlags.levelRequested, 1) << c.name;
    }
    ShellFlags = ShellFlagsRecord{};
}

}  // namespace
