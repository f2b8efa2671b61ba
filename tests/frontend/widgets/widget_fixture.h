#pragma once
// The widget tests draw real sprites on a real 800x600 screen, and press the mouse the way
// the front end's dispatch does: the widget's picture and the pointer's hot spot are
// placed off screen, then the widget is told. So the hit test is the pixel-exact one.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/widgets/gui_component.h"
#include "platform/surface.h"
#include "render/sprite.h"

namespace widget_test {

// What a callback was told: id, param (0 where the callback has none), event.
using Report = std::array<int32_t, 3>;
using Reports = std::vector<Report>;

class WidgetTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of one w x h frame, every pixel `word` but for the rectangle `hole`, which
    // is the green key and so transparent.
    Sprite* Picture(int32_t w, int32_t h, uint16_t word, platform::Rect hole = {});
    // A font of `cells` glyphs in one row; every pixel of glyph cell n holds Glyph(n).
    Sprite* Font(int32_t w, int32_t h, int32_t cells);
    static uint16_t Glyph(int32_t cell) { return static_cast<uint16_t>(0xC000 | cell); }

    void PointAt(int32_t x, int32_t y);
    void Press(GUIComponent& widget);
    void Release(GUIComponent& widget);
    uint16_t ScreenAt(int32_t x, int32_t y) const;
    // The reports since the last call.
    Reports TakeReports();

    // Callbacks that record what they are told.
    static void Record(int32_t id, int32_t event);
    static void RecordText(int32_t id, int32_t param, int32_t event);

    std::unique_ptr<platform::Surface> screen;

private:
    std::vector<std::unique_ptr<Sprite>> sprites_;
    static inline Reports reports_;
};

}  // namespace widget_test
