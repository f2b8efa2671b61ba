/*
 * Tests how widgets hang together in a panel: where children stand as it moves, in what order they
 * are drawn, and when the mouse is reported. A widget's x and y fields hold its place on the
 * screen, while GetX, GetY and SetPosition work relative to its parent, and the placing tests
 * compare the two after each move. Those tests need no pictures or callbacks. The drawing and
 * mouse tests use real pictures on the fixture's screen, so their results hang on single pixels.
 */
#include "frontend/widgets/gui_panel.h"

#include "frontend/widgets/gui_button.h"
#include "frontend/widgets/gui_slider.h"
#include "frontend/widgets/gui_textbox.h"
#include "frontend/widgets/widget_fixture.h"

namespace {

using widget_test::Reports;

class PanelTest : public widget_test::WidgetTest {};

// Floats are compared exactly, which holds because the tests use only small whole numbers, and
// float adds those without rounding.
struct Place {
    float x, y;
    bool operator==(const Place&) const = default;
};
// GoogleTest prints a failed comparison through this; without it a Place would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
// Reads the screen place straight from the fields of the concrete class, with an overload for each
// class compared this way.
Place Absolute(const GUIPanel& w) {
    return {w.x, w.y};
}
Place Absolute(const GUIButton& w) {
    return {w.x, w.y};
}
Place Relative(const GUIComponent& w) {
    return {w.GetX(), w.GetY()};
}

// The main menu's chain: a background, its side bar, and a button on the side bar, each
// built at a position relative to the one it joins.
TEST_F(PanelTest, ChildrenKeepTheirPlaceRelativeToTheirParentAsItMoves) {
    GUIPanel background(nullptr, 0, 0, 1, 1, 63, nullptr);
    GUIPanel sideBar(nullptr, -316, 0, 1, 1, 0, nullptr);
    ButtonStyle style;
    GUIButton play(style, -180, 326, 1, 0, 0, nullptr);
    // Joining adds the parent's place to the child's. The side bar stays at -316 as the background
    // is at 0, and the button goes from -180 to -316 - 180 = -496.
    background.AddChild(&sideBar, 1);
    sideBar.AddChild(&play, 1);
    // The steps run on the same three widgets and each starts from the last one's result, so their
    // order matters. In the last row the button is at 10 + 0 + 6 = 16 and 20 + 0 + 219 = 239,
    // while its relative place stays (6, 219).
    struct {
        const char* what;
        void (*move)(GUIPanel& background, GUIPanel& sideBar, GUIButton& play);
        Place sideBar, sideBarRelative, play, playRelative;
    } const steps[] = {
        {"as built",
         [](GUIPanel&, GUIPanel&, GUIButton&) {},
         {-316, 0},
         {-316, 0},
         {-496, 326},
         {-180, 326}},
        {"the side bar slides in",
         [](GUIPanel&, GUIPanel& s, GUIButton&) { s.SetPosition(0, 0); },
         {0, 0},
         {0, 0},
         {-180, 326},
         {-180, 326}},
        {"the button rises",
         [](GUIPanel&, GUIPanel&, GUIButton& p) { p.SetPosition(6, 219); },
         {0, 0},
         {0, 0},
         {6, 219},
         {6, 219}},
        {"the background moves both",
         [](GUIPanel& b, GUIPanel&, GUIButton&) { b.SetPosition(10, 20); },
         {10, 20},
         {0, 0},
         {16, 239},
         {6, 219}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.move(background, sideBar, play);
        EXPECT_EQ(Absolute(sideBar), step.sideBar);
        EXPECT_EQ(Relative(sideBar), step.sideBarRelative);
        EXPECT_EQ(Absolute(play), step.play);
        EXPECT_EQ(Relative(play), step.playRelative);
    }
}

TEST_F(PanelTest, EitherSideMakesTheLinkAndAChildIsTakenOnce) {
    GUIPanel dialog(nullptr, 193, 225, 1, 1, 0, nullptr);
    ButtonStyle style;
    GUIButton ok(style, 19, 89, 1, 1, 53, nullptr);
    GUIButton cancel(style, 245, 89, 1, 1, 54, nullptr);
    GUIButton loose(style, 5, 5, 1, 1, 0, nullptr);
    dialog.AddChild(&ok, 1);
    // The link made from the child's side must also enter it in the dialog's list, so the AddChild
    // for cancel below is a repeat and adds nothing. The null child is passed over as well.
    cancel.SetParent(&dialog, 1);
    dialog.AddChild(&ok, 1);
    dialog.AddChild(&cancel, 1);
    dialog.AddChild(nullptr, 1);
    dialog.AddChild(&loose, 0);  // drawn with the dialog, but not placed in it
    // The list keeps the order of joining, which is also the order of drawing.
    EXPECT_EQ(dialog.children, (std::vector<GUIComponent*>{&ok, &cancel, &loose}));
    EXPECT_EQ(ok.parent, &dialog);
    // The dialog's place is added just once in spite of the second AddChild: 193 + 19 = 212 and
    // 225 + 89 = 314.
    EXPECT_EQ(Absolute(ok), (Place{212, 314}));
    EXPECT_EQ(Absolute(cancel), (Place{438, 314}));
    // With 0 as the second argument the child is listed but gets no parent. It therefore stays at
    // (5, 5) when the dialog moves, while ok follows to (19, 89).
    EXPECT_EQ(loose.parent, nullptr);
    dialog.SetPosition(0, 0);
    EXPECT_EQ(Absolute(loose), (Place{5, 5}));
    EXPECT_EQ(Absolute(ok), (Place{19, 89}));
}

// The custom screen's children, the name box in its dialog: every kind of widget takes its
// place in a panel alike, keeps it as the panel moves, and holds the flags it is given.
TEST_F(PanelTest, EveryKindOfWidgetJoinsAPanelAlike) {
    GUIPanel background(nullptr, 0, 0, 1, 1, 0, nullptr);
    GUIPanel inner(nullptr, 193, 225, 1, 1, 0, nullptr);
    GUIButton button(ButtonStyle{}, 360, 510, 1, 1, 7, nullptr);
    GUISlider slider(SliderStyle{}, 0, 295, 240, 1, 1, 0, nullptr);
    GUITextbox box(TextboxStyle{}, "", 10, 171, 20, 1, 1, 0, nullptr);
    // Holds a widget as a GUIComponent together with pointers to its own fields, so that one loop
    // can call the common interface and then see what each class really stored.
    struct Kind {
        const char* what;
        GUIComponent* widget;
        float* x;
        float* y;
        GUIPanel** parent;
        int32_t* visible;
        int32_t* enabled;
    };
    const Kind kinds[] = {
        {"panel", &inner, &inner.x, &inner.y, &inner.parent, &inner.visible, &inner.enabled},
        {"button", &button, &button.x, &button.y, &button.parent, &button.visible,
         &button.enabled},
        {"slider", &slider, &slider.x, &slider.y, &slider.parent, &slider.visible,
         &slider.enabled},
        {"text box", &box, &box.x, &box.y, &box.parent, &box.visible, &box.enabled},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        // The last round left the background at (10, 20). Back at (0, 0), the new widget's screen
        // place and relative place are the same, so `built` serves for both checks. Widgets of
        // earlier rounds stay joined, which is why the new one is looked for at the back.
        background.SetPosition(0, 0);
        const Place built = {*k.x, *k.y};
        k.widget->SetParent(&background, 1);
        EXPECT_EQ(*k.parent, &background);
        EXPECT_EQ(background.children.back(), k.widget);
        background.SetPosition(10, 20);
        // The button, built at (360, 510), is now at (370, 530) on the screen and still at (360,
        // 510) in the panel.
        EXPECT_EQ((Place{*k.x, *k.y}), (Place{built.x + 10, built.y + 20}));
        EXPECT_EQ(Relative(*k.widget), built);
        k.widget->SetPosition(1, 2);
        EXPECT_EQ((Place{*k.x, *k.y}), (Place{11, 22}));
        EXPECT_EQ(Relative(*k.widget), (Place{1, 2}));
        // Both flags were built as 1, so they are cleared first; setting them to 1 straight away
        // would prove nothing.
        k.widget->SetVisible(0);
        k.widget->SetEnabled(0);
        EXPECT_EQ(*k.visible, 0);
        EXPECT_EQ(*k.enabled, 0);
        k.widget->SetVisible(1);
        k.widget->SetEnabled(1);
        EXPECT_EQ(*k.visible, 1);
        EXPECT_EQ(*k.enabled, 1);
    }
}

TEST_F(PanelTest, DrawsItsPictureThenItsChildrenInOrderOnlyWhileVisible) {
    // Each picture has a word of its own, so a pixel tells who drew it last. The panel starts at
    // 100, the first button covers 110 to 129 and the second 120 to 139: 101 is panel only, 111
    // the first button, and 121 lies under both.
    GUIPanel panel(Picture(100, 100, 0x8001), 100, 100, 1, 1, 0, nullptr);
    ButtonStyle first, second;
    first.normal = Picture(20, 20, 0x8002);
    second.normal = Picture(20, 20, 0x8003);
    GUIButton under(first, 10, 10, 1, 1, 0, nullptr);
    GUIButton over(second, 20, 20, 1, 1, 0, nullptr);
    panel.AddChild(&under, 1);
    panel.AddChild(&over, 1);
    panel.Draw();
    EXPECT_EQ(ScreenAt(101, 101), 0x8001);
    EXPECT_EQ(ScreenAt(111, 111), 0x8002);
    EXPECT_EQ(ScreenAt(121, 121), 0x8003) << "the later child lies on top";
    // The first drawing is wiped, or its pixels would pass for a new one.
    screen->Fill(0);
    panel.SetVisible(0);
    panel.Draw();
    EXPECT_EQ(ScreenAt(101, 101), 0);
    EXPECT_EQ(ScreenAt(121, 121), 0);
}

TEST_F(PanelTest, ReportsAPressAndAClickOnItsPictureWhileEnabled) {
    // A report is the id, 0 for the param, and the event: 0 for the press and 1 for the click on
    // release. A release off the panel leaves the press as the only report.
    struct {
        const char* what;
        int32_t enabled;
        int32_t downX, upX;
        Reports reports;
    } const cases[] = {
        {"press and release on it", 1, 150, 160, {{63, 0, 0}, {63, 0, 1}}},
        {"released off it", 1, 150, 500, {{63, 0, 0}}},
        {"pressed on its transparent part", 1, 185, 150, {}},
        {"disabled", 0, 150, 150, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The picture spans 100 to 199 on the screen and its hole starts at 80, so x from 180 on
        // is transparent and the press at 185 misses. A new panel for each case keeps one case's
        // press out of the next.
        GUIPanel panel(Picture(100, 100, 0x8001, {80, 0, 100, 100}), 100, 100, 1, c.enabled, 63,
                       Record);
        PointAt(c.downX, 150);
        Press(panel);
        PointAt(c.upX, 150);
        Release(panel);
        EXPECT_EQ(TakeReports(), c.reports);
        // The release clears the press even when it lands off the panel, as at x = 500.
        EXPECT_EQ(panel.pressed, 0);
    }
}

}  // namespace
