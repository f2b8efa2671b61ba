/*
 * Checks how a slider turns the pointer's place into a knob offset and a value, and a value back
 * into a knob offset. The press starts a drag, and Draw is the call that then moves the knob and
 * reports a changed value, so the tests set the pointer first and draw afterwards. The two
 * directions use different arithmetic, so a value set by code need not put the knob where a drag
 * to that value would. Reports carry event 0 for the press, 3 for a changed value and 1 for a
 * release on the knob.
 */
#include "frontend/widgets/gui_slider.h"

#include "frontend/widgets/widget_fixture.h"

namespace {

using widget_test::Reports;

constexpr int32_t kId = 5;
constexpr uint16_t kKnob = 0x8001, kTrack = 0x8002;
// The custom-level screen's sliders: a 175-pixel track at (295, 240), a 26x14 knob 3 pixels
// higher, the value 15 pixels above the track.
constexpr float kX = 295, kY = 240;
constexpr int32_t kKnobY = 243;  // a row through the knob

class SliderTest : public widget_test::WidgetTest {
protected:
    // The knob's travel is the track less the knob, 175 - 26 = 149 pixels, the largest knobPos in
    // the tables.
    SliderStyle Style(uint32_t minimum, uint32_t maximum) {
        SliderStyle style;
        style.knob = Picture(26, 14, kKnob);
        style.track = Picture(175, 7, kTrack);
        style.digits = Font(8, 10, 10);
        style.length = 175;
        style.knobWidth = 26;
        style.knobOffsetY = -3;
        style.digitsOffsetY = -15;
        style.digitSpacing = 8;
        style.minimum = minimum;
        style.maximum = maximum;
        return style;
    }
};

// The knob's middle follows the pointer wherever in the knob the press fell: knobPos is mouseX -
// 295 - 13, held within 0 to 149. At 368 that is 60, just past two bands (59.6), so the value is
// 3.
TEST_F(SliderTest, DraggingCutsTheTrackIntoOneBandAValue) {
    // 1 to 5 over 149 pixels of travel: each band is 29.8 wide, so 5 starts at offset
    // 119.2 (119 still gives 4, 120 gives 5) and runs to the right end.
    struct {
        int32_t mouseX;
        float knobPos;
        uint32_t value;
    } const cases[] = {
        {0, 0, 1},     {308, 0, 1},   {309, 1, 1},   {367, 59, 2},  {368, 60, 3},
        {427, 119, 4}, {428, 120, 5}, {457, 149, 5}, {799, 149, 5}, {320, 12, 1},
    };
    GUISlider slider(Style(1, 5), 1, kX, kY, 1, 1, kId, Record);
    PointAt(300, kKnobY);
    Press(slider);
    ASSERT_EQ(TakeReports(), (Reports{{kId, 0, 0}}));
    // A report is due only when the value differs from the one before: going from 428 to 457 moves
    // the knob but stays at 5, so nothing is reported.
    uint32_t shown = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mouseX);
        PointAt(c.mouseX, kKnobY);
        slider.Draw();
        EXPECT_FLOAT_EQ(slider.knobPos, c.knobPos);
        EXPECT_EQ(slider.GetValue(), c.value);
        const Reports changed = c.value == shown ? Reports{} : Reports{{kId, 0, 3}};
        EXPECT_EQ(TakeReports(), changed);
        shown = c.value;
    }
}

// The division is a whole one and counts from the minimum. For 3 in 1 to 5, 4 / 2 = 2 and the knob
// stands at 149 / 2 = 74.5; for 4, 4 / 3 = 1 puts it at the far end, the same place as 5. The
// minimum itself gives 0, and values outside the range are held to its nearer end.
TEST_F(SliderTest, SetValueDividesTheTravelByTheWholeTimesTheValueGoesIntoTheRange) {
    struct {
        uint32_t minimum, maximum, value;
        uint32_t held;
        float knobPos;
    } const cases[] = {
        {1, 5, 1, 1, 0},   {1, 5, 2, 2, 37.25f},      {1, 5, 3, 3, 74.5f},
        {1, 5, 4, 4, 149}, {1, 5, 5, 5, 149},         {1, 5, 0, 1, 0},
        {1, 5, 9, 5, 149}, {0, 600, 300, 300, 74.5f}, {0, 25, 12, 12, 74.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " " << c.value);
        GUISlider slider(Style(c.minimum, c.maximum), c.value, kX, kY, 1, 1, kId, Record);
        EXPECT_EQ(slider.GetValue(), c.held);
        EXPECT_FLOAT_EQ(slider.knobPos, c.knobPos);
        // Going back to the minimum first gives the next call a real change to make, so the check
        // covers SetValue as well as the constructor.
        slider.SetValue(c.minimum);
        slider.SetValue(c.value);
        EXPECT_FLOAT_EQ(slider.knobPos, c.knobPos);
        EXPECT_EQ(TakeReports(), Reports{}) << "a value set is not reported";
    }
}

TEST_F(SliderTest, TheDragStartsOnTheKnobAndEndsWithTheReleaseWhereverItIs) {
    struct {
        const char* what;
        int32_t enabled;
        int32_t downX, dragX;
        float knobAfterDrag;
        // At 380 the knob offset is 380 - 308 = 72, which gives value 3 and a knob from 367 to
        // 392, so the release falls on it and event 1 follows.
        Reports reports;
    } const cases[] = {
        {"on the knob, released on it", 1, 300, 380, 72, {{kId, 0, 0}, {kId, 0, 3}, {kId, 0, 1}}},
        {"dragged past the end, released off the knob",
         1,
         300,
         700,
         149,
         {{kId, 0, 0}, {kId, 0, 3}}},
        {"pressed on the track beside the knob", 1, 400, 380, 0, {}},
        {"disabled", 0, 300, 380, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GUISlider slider(Style(1, 5), 1, kX, kY, 1, c.enabled, kId, Record);
        PointAt(c.downX, kKnobY);
        Press(slider);
        PointAt(c.dragX, kKnobY);
        slider.Draw();
        EXPECT_FLOAT_EQ(slider.knobPos, c.knobAfterDrag);
        Release(slider);
        EXPECT_EQ(slider.dragging, 0);
        // Moves the pointer once more after the release; a drag still in force would pull the knob
        // along at the next Draw.
        PointAt(c.dragX - 50, kKnobY);
        slider.Draw();
        EXPECT_FLOAT_EQ(slider.knobPos, c.knobAfterDrag) << "the knob stays after the release";
        EXPECT_EQ(TakeReports(), c.reports);
    }
}

TEST_F(SliderTest, DisablingItMidDragHoldsTheKnob) {
    GUISlider slider(Style(1, 5), 1, kX, kY, 1, 1, kId, Record);
    PointAt(300, kKnobY);
    Press(slider);
    slider.SetEnabled(0);
    // Were the drag still applied, 400 would put the knob at 92 and the value at 4.
    PointAt(400, kKnobY);
    slider.Draw();
    EXPECT_FLOAT_EQ(slider.knobPos, 0);
    EXPECT_EQ(slider.GetValue(), 1u);
}

TEST_F(SliderTest, DrawsTheTrackTheKnobAndTheValueCentredOverIt) {
    struct {
        uint32_t minimum, maximum, value;
        int32_t knobLeft;
        // The half is a whole division: one digit gives 9 / 2 = 4 and 295 + 0 + 13 - 4 = 304,
        // while three give 27 / 2 = 13 and 369.5, cut to 369.
        int32_t textLeft;  // trunc(x + knobPos + 13 - (9 x digits) / 2)
        const char* text;
    } const cases[] = {
        {1, 5, 1, 295, 304, "1"},
        {1, 5, 3, 369, 378, "3"},
        {0, 600, 300, 369, 369, "300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen->Fill(0);
        GUISlider slider(Style(c.minimum, c.maximum), c.value, kX, kY, 1, 1, kId, nullptr);
        slider.Draw();
        // Column 330 is clear of the knob in all three cases, so the track shows there.
        EXPECT_EQ(ScreenAt(330, 240), kTrack);
        EXPECT_EQ(ScreenAt(c.knobLeft, 237), kKnob);
        // Row 237 is above the track, which starts at 240, so the knob's left edge stands against
        // the bare screen.
        EXPECT_NE(ScreenAt(c.knobLeft - 1, 237), kKnob);
        EXPECT_EQ(ScreenAt(c.textLeft - 1, 225), 0);
        for (int32_t i = 0; c.text[i] != '\0'; ++i) {
            EXPECT_EQ(ScreenAt(c.textLeft + i * 8, 225), Glyph(c.text[i] - '0')) << "digit " << i;
        }
    }
    screen->Fill(0);
    GUISlider hidden(Style(1, 5), 3, kX, kY, 0, 1, kId, nullptr);
    hidden.Draw();
    EXPECT_EQ(ScreenAt(330, 240), 0);
}

}  // namespace
