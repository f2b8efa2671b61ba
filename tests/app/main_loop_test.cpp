#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mouse_input.h"
#include "app/shell_flags.h"
#include "game/records.h"

namespace {

using Type = platform::WindowEvent::Type;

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

int HeldKeys() {
    return Keys.booster + Keys.left + Keys.right + Keys.shield + Keys.powerup;
}

TEST(MainWndProc, FocusAndMinimisingSwitchDrawingAndDropHeldKeys) {
    struct Case {
        bool minimized;
        int appActive;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        HoldEveryKey();
        MainWndProc(Event(Type::kActivate, c.minimized));
        EXPECT_EQ(ShellFlags.appActive, c.appActive) << c.minimized;
        EXPECT_EQ(HeldKeys(), 0) << c.minimized;
    }
}

TEST(MainWndProc, CloseAsksTheLoopToEnd) {
    ShellFlags.quitRequested = 0;
    MainWndProc(Event(Type::kWake));
    EXPECT_EQ(ShellFlags.quitRequested, 0);
    MainWndProc(Event(Type::kClose));
    EXPECT_EQ(ShellFlags.quitRequested, 1);
    ShellFlags.quitRequested = 0;
}

class RecordingMouseWidget : public MouseTakingWidget {
public:
    explicit RecordingMouseWidget(std::vector<std::string>* log, const char* name)
        : log_(log), name_(name) {}
    void PlaceForHitTest(int32_t x, int32_t y) override {
        log_->push_back(name_ + " at " + std::to_string(x) + "," + std::to_string(y));
    }
    void MouseDown() override { log_->push_back(name_ + " down"); }
    void MouseUp() override { log_->push_back(name_ + " up"); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST(MainWndProc, MouseReachesTheWidgetsOnAChangeOnly) {
    std::vector<std::string> log;
    RecordingMouseWidget first(&log, "first");
    RecordingMouseWidget second(&log, "second");
    AddMouseWidget(&first);
    AddMouseWidget(&second);
    MainWndProc(Event(Type::kMouseMove, false, false, 120, 340));
    EXPECT_EQ(Mouse.x, 120);
    EXPECT_EQ(Mouse.y, 340);
    MainWndProc(Event(Type::kMouseButton, false, true));
    MainWndProc(Event(Type::kMouseButton, false, true));  // still down: nothing new
    MainWndProc(Event(Type::kMouseMove, false, false, 5, 6));
    MainWndProc(Event(Type::kMouseButton, false, false));
    MainWndProc(Event(Type::kMouseButton, false, false));
    EXPECT_EQ(log, (std::vector<std::string>{"first at 120,340", "first down", "second at 120,340",
                                             "second down", "first at 5,6", "first up",
                                             "second at 5,6", "second up"}));
    ClearMouseWidgets();
    MainWndProc(Event(Type::kMouseButton, false, true));
    EXPECT_EQ(log.size(), 8u) << "an emptied list tells no one";
    MainWndProc(Event(Type::kMouseButton, false, false));
}

}  // namespace
