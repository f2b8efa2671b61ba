/*
 * Makes the sprites, pointer and screen that the widget tests share, and gathers what the
 * callbacks report. SetUp creates the screen first, because each sprite is built with a pointer to
 * it. The fixture owns the sprites, and tests get plain pointers that last until the test ends.
 */
#include "frontend/widgets/widget_fixture.h"

#include "frontend/mouse_input.h"
#include "frontend/widgets/hit_test.h"
#include "render/hand_sheets.h"
#include "render/pixel_format.h"

namespace widget_test {

using render_test::MakeSheet;
using render_test::MakeSprite;

void WidgetTest::SetUp() {
    InitPixelFormatFromMasks(0x07E0, 0x001F);
    screen = platform::Surface::Create(800, 600);
    cursorPointSprite = Picture(1, 1, 0xFFFF);
    PointAt(0, 0);
    reports_.clear();
}

void WidgetTest::TearDown() {
    // The sprite belongs to this fixture and dies with it, so the shared pointer must not outlive
    // it.
    cursorPointSprite = nullptr;
}

Sprite* WidgetTest::Picture(int32_t w, int32_t h, uint16_t word, platform::Rect hole) {
    auto pixel = [=](int32_t x, int32_t y) {
        // Right and bottom are outside the hole, so the default empty rectangle leaves no pixel
        // transparent.
        bool inHole = x >= hole.left && x < hole.right && y >= hole.top && y < hole.bottom;
        return inHole ? kKeyGreen : word;
    };
    sprites_.push_back(MakeSprite(w, h, 1, 1, screen.get(), kKeyGreen, MakeSheet(w, h, pixel)));
    return sprites_.back().get();
}

Sprite* WidgetTest::Font(int32_t w, int32_t h, int32_t cells) {
    // Whole division picks the cell: with w = 16, column 35 falls in cell 2.
    auto pixel = [=](int32_t x, int32_t) { return Glyph(x / w); };
    sprites_.push_back(
        MakeSprite(w, h, cells, 1, screen.get(), kKeyBlack, MakeSheet(w * cells, h, pixel)));
    return sprites_.back().get();
}

void WidgetTest::PointAt(int32_t x, int32_t y) {
    SetMousePosition(x, y);
}

void WidgetTest::Press(GUIComponent& widget) {
    // The sprites must be placed before the event, since the hit test reads where they lie.
    PlaceForHitTest(widget);
    widget.MouseDown();
}

void WidgetTest::Release(GUIComponent& widget) {
    PlaceForHitTest(widget);
    widget.MouseUp();
}

uint16_t WidgetTest::ScreenAt(int32_t x, int32_t y) const {
    return screen->Pixels()[y * 800 + x];
}

Reports WidgetTest::TakeReports() {
    Reports taken;
    // The swap leaves the shared list empty, so the next call returns only newer reports.
    taken.swap(reports_);
    return taken;
}

void WidgetTest::Record(int32_t id, int32_t event) {
    reports_.push_back({id, 0, event});
}

void WidgetTest::RecordText(int32_t id, int32_t param, int32_t event) {
    reports_.push_back({id, param, event});
}

}  // namespace widget_test
