/*
 * Plays single buttons through pointer moves, presses, releases and frames, and checks the picture
 * on the screen and the reports made. A report holds the button's id, 0 and what happened: 0 for a
 * press, 1 for a click, 2 for the pointer being on it. Press and Release report at once, while
 * hovering and the change of picture come with Draw. A test therefore has to move the pointer
 * first, then act, then draw.
 */
#include "frontend/widgets/gui_button.h"

#include "frontend/widgets/hit_test.h"
#include "frontend/widgets/widget_fixture.h"

namespace {

using widget_test::Reports;

// One pixel value for each picture, so that a single pixel on the screen tells which of them was
// drawn.
constexpr uint16_t kNormal = 0x8001, kOver = 0x8002, kDown = 0x8003;
constexpr int32_t kId = 7;
// A 40x20 button at (100, 200) whose right quarter is transparent in every picture.
constexpr float kX = 100, kY = 200;
// Counted from the picture's corner: columns 30 to 39 are screen columns 130 to 139, so kHoleX at
// 135 lies within the button's rectangle but on no opaque pixel.
constexpr platform::Rect kHole{30, 0, 40, 20};
constexpr int32_t kOnX = 110, kOnY = 205, kHoleX = 135, kOffX = 50, kOffY = 50;

class ButtonTest : public widget_test::WidgetTest {
protected:
    // The hole is the same in all three pictures, so whether the pointer is on the button does not
    // depend on the one shown.
    ButtonStyle Style() {
        ButtonStyle style;
        style.normal = Picture(40, 20, kNormal, kHole);
        style.over = Picture(40, 20, kOver, kHole);
        style.down = Picture(40, 20, kDown, kHole);
        return style;
    }
    // The picture the button shows, by its pixel at the corner.
    uint16_t Shown() const { return ScreenAt(101, 201); }
};

// What the mouse button does before a frame.
enum class Act { kNone, kPress, kRelease };

TEST_F(ButtonTest, ThePictureFollowsThePointerAndOnlyAPressAndReleaseOnItClick) {
    struct Step {
        const char* what;
        int32_t x, y;
        Act act;
        uint16_t shown;  // after the frame
        Reports reports;
    };
    // One button goes through these rows in order, so each depends on those before it. "Released
    // off it" matters only because of the press three rows above, and the hover that follows shows
    // kOver and not kDown because that release ended the press.
    const Step steps[] = {
        {"away", kOffX, kOffY, Act::kNone, kNormal, {}},
        {"the pointer comes on", kOnX, kOnY, Act::kNone, kOver, {{kId, 0, 2}}},
        {"it stays on: told once", kOnX + 1, kOnY, Act::kNone, kOver, {}},
        {"onto the transparent quarter is off", kHoleX, kOnY, Act::kNone, kNormal, {}},
        {"back on", kOnX, kOnY, Act::kNone, kOver, {{kId, 0, 2}}},
        {"pressed", kOnX, kOnY, Act::kPress, kDown, {{kId, 0, 0}}},
        {"moved off while pressed", kOffX, kOffY, Act::kNone, kNormal, {}},
        {"back on while pressed", kOnX, kOnY, Act::kNone, kDown, {{kId, 0, 2}}},
        {"released off it: no click", kOffX, kOffY, Act::kRelease, kNormal, {}},
        {"on again, not pressed", kOnX, kOnY, Act::kNone, kOver, {{kId, 0, 2}}},
        {"pressed again", kOnX, kOnY, Act::kPress, kDown, {{kId, 0, 0}}},
        {"released on it", kOnX, kOnY, Act::kRelease, kOver, {{kId, 0, 1}}},
        {"a press on the transparent quarter", kHoleX, kOnY, Act::kPress, kNormal, {}},
        {"and its release back on the picture", kOnX, kOnY, Act::kRelease, kOver, {{kId, 0, 2}}},
    };
    GUIButton button(Style(), kX, kY, 1, 1, kId, Record);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The pointer goes first because the press and the release are tested against where it is.
        PointAt(step.x, step.y);
        if (step.act == Act::kPress) {
            Press(button);
        } else if (step.act == Act::kRelease) {
            Release(button);
        }
        button.Draw();
        EXPECT_EQ(Shown(), step.shown);
        // Taking the reports empties the record, so each row answers only for its own step.
        EXPECT_EQ(TakeReports(), step.reports);
    }
}

TEST_F(ButtonTest, OneSpriteForAllThreePicturesReportsHoveringEveryFrame) {
    ButtonStyle style;
    style.normal = style.over = style.down = Picture(40, 20, kNormal);
    GUIButton button(style, kX, kY, 1, 1, kId, Record);
    PointAt(kOnX, kOnY);
    for (int frame = 0; frame < 3; ++frame) {
        button.Draw();
    }
    Press(button);
    button.Draw();
    EXPECT_EQ(button.current, style.normal);
    EXPECT_EQ(Shown(), kNormal);
    // With three pictures a hover is told once, when the pointer comes on. With one sprite, each
    // of the four drawings tells it: three before the press and one after, five reports in all
    // with the press.
    EXPECT_EQ(TakeReports(),
              (Reports{{kId, 0, 2}, {kId, 0, 2}, {kId, 0, 2}, {kId, 0, 0}, {kId, 0, 2}}));
}

TEST_F(ButtonTest, ADisabledButtonShowsItsIdlePictureForgetsThePressAndIgnoresTheMouse) {
    GUIButton button(Style(), kX, kY, 1, 1, kId, Record);
    PointAt(kOnX, kOnY);
    Press(button);
    button.Draw();
    ASSERT_EQ(Shown(), kDown);
    // Drops the hover and press reports made so far, so that the checks below see only what a
    // disabled button does.
    TakeReports();

    button.SetEnabled(0);
    button.Draw();
    EXPECT_EQ(Shown(), kNormal);
    EXPECT_EQ(button.pressed, 0);
    Press(button);
    button.Draw();
    Release(button);
    EXPECT_EQ(Shown(), kNormal);
    EXPECT_EQ(TakeReports(), Reports{}) << "neither hovering, nor a press, nor a click";

    // Enabled again with the button still down: the press was forgotten, so no click.
    button.SetEnabled(1);
    // A click needs a press that the button still remembers, and disabling it has cleared that.
    Release(button);
    EXPECT_EQ(TakeReports(), Reports{});
}

// A style without some picture: the first picture it has stands in, so the button never
// goes blank (it would otherwise stay blank until restyled).
TEST_F(ButtonTest, AStateWithoutAPictureShowsTheFirstPictureTheStyleHas) {
    // First which pictures the style has, then the pixel expected when idle, hovered and pressed.
    // With only the down picture, that one also stands in for the other two.
    struct {
        const char* what;
        bool normal, over, down;
        uint16_t idle, hovered, pressed;
    } const cases[] = {
        {"all three", true, true, true, kNormal, kOver, kDown},
        {"no over", true, false, true, kNormal, kNormal, kDown},
        {"idle only", true, false, false, kNormal, kNormal, kNormal},
        {"pressed only", false, false, true, kDown, kDown, kDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ButtonStyle all = Style();
        ButtonStyle style;
        style.normal = c.normal ? all.normal : nullptr;
        style.over = c.over ? all.over : nullptr;
        style.down = c.down ? all.down : nullptr;
        GUIButton button(style, kX, kY, 1, 1, kId, nullptr);
        // Off and on twice, since a picture lost at one change of state would show only when the
        // pointer comes back.
        const std::pair<int32_t, uint16_t> frames[] = {
            {kOffX, c.idle}, {kOnX, c.hovered}, {kOffX, c.idle}, {kOnX, c.hovered}};
        for (auto [x, shown] : frames) {
            PointAt(x, kOnY);
            // Cleared before each drawing, so that a button that draws nothing reads as 0 and not
            // as the picture left from the frame before.
            screen->Fill(0);
            button.Draw();
            EXPECT_EQ(Shown(), shown) << "pointer at " << x;
        }
        // The pointer is still on the button from the last of the frames above.
        Press(button);
        screen->Fill(0);
        button.Draw();
        EXPECT_EQ(Shown(), c.pressed);
    }
}

TEST_F(ButtonTest, TheLabelSitsWhereThePictureShownWantsIt) {
    Sprite* font = Font(9, 15, 94);
    // The font's 94 glyphs start at character 33, so "A", character 65, is glyph 32.
    const uint16_t a = Glyph('A' - 33), b = Glyph('B' - 33);
    struct {
        const char* what;
        bool overIsNormal;
        Act act;
        int32_t pointerX;
        int32_t textX, textY;
    } const cases[] = {
        {"idle", false, Act::kNone, kOffX, 5, 3},
        {"hovered", false, Act::kNone, kOnX, 6, 4},
        {"pressed", false, Act::kPress, kOnX, 7, 5},
        {"hovered, the over picture being the idle one", true, Act::kNone, kOnX, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonStyle style = Style();
        // The label's place goes with the picture and not with the pointer. When over is the same
        // sprite as normal, a hovered button keeps the idle place.
        if (c.overIsNormal) {
            style.over = style.normal;
        }
        style.font = font;
        style.normalTextX = 5, style.normalTextY = 3;
        style.overTextX = 6, style.overTextY = 4;
        style.downTextX = 7, style.downTextY = 5;
        style.textSpacing = 10;
        style.label = "A\tB";  // a byte without a glyph still advances
        GUIButton button(style, kX, kY, 1, 1, kId, nullptr);
        PointAt(c.pointerX, kOnY);
        if (c.act == Act::kPress) {
            Press(button);
        }
        screen->Fill(0);
        button.Draw();
        // For the idle case the label starts at (105, 203). "A" is there, the tab takes the 10
        // pixels from 115 without drawing a "B", and "B" follows at 125.
        const int32_t x = 100 + c.textX, y = 200 + c.textY;
        EXPECT_EQ(ScreenAt(x, y), a);
        // The pixel up and to the left must not belong to "A", which pins the glyph's corner to
        // this exact place.
        EXPECT_NE(ScreenAt(x - 1, y - 1), a);
        EXPECT_NE(ScreenAt(x + 10, y), b);
        EXPECT_EQ(ScreenAt(x + 20, y), b);
    }
}

// A check box is ticked by giving it other pictures: they show from the next frame on.
TEST_F(ButtonTest, ANewStyleShowsFromTheNextFrame) {
    GUIButton button(Style(), kX, kY, 1, 1, kId, nullptr);
    Sprite* const shownBefore = button.current;
    // A copy with two pictures replaced, so the down picture and everything else stay as they
    // were.
    ButtonStyle ticked = button.GetStyle();
    ticked.normal = ticked.over = Picture(40, 20, 0x8004);
    button.SetStyle(ticked);
    // SetStyle leaves the current picture alone; the next Draw picks the new one.
    EXPECT_EQ(button.current, shownBefore);
    EXPECT_NE(button.GetStyle().normal, Style().normal) << "GetStyle gives the style set";
    button.Draw();
    EXPECT_EQ(Shown(), 0x8004);
}

TEST_F(ButtonTest, AnInvisibleButtonDrawsNothingButIsStillHitTested) {
    GUIButton button(Style(), kX, kY, 0, 1, kId, Record);
    PointAt(kOnX, kOnY);
    button.Draw();
    EXPECT_EQ(Shown(), 0);
    Press(button);
    Release(button);
    // No hover report, although Draw was called with the pointer on the button: an invisible
    // button tells presses and clicks but not hovering.
    EXPECT_EQ(TakeReports(), (Reports{{kId, 0, 0}, {kId, 0, 1}}));
}

TEST_F(ButtonTest, TheHitTestDrawsNothingOnTheScreenAndNeedsTheHotSpot) {
    GUIButton button(Style(), kX, kY, 1, 1, kId, Record);
    PointAt(kOnX, kOnY);
    Press(button);
    Release(button);
    EXPECT_EQ(TakeReports(), (Reports{{kId, 0, 0}, {kId, 0, 1}}));
    // No Draw has been called yet, so any lit pixel would come from the hit tests of the press and
    // the release.
    for (int32_t y = 0; y < 600; ++y) {
        for (int32_t x = 0; x < 800; ++x) {
            ASSERT_EQ(ScreenAt(x, y), 0) << x << ", " << y;
        }
    }
    // The hit test needs this sprite for the pointer's side. Without it the press goes unreported,
    // and Draw takes the pointer to be off the button and shows the idle picture.
    cursorPointSprite = nullptr;
    Press(button);
    button.Draw();
    EXPECT_EQ(TakeReports(), Reports{}) << "without the hot spot nothing is hit";
    EXPECT_EQ(Shown(), kNormal);
}

}  // namespace
