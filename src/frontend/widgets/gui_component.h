#pragma once
// The front end's widgets: a panel, a button, a slider and a text box. Each is drawn by the
// front-end thread once a frame, is tested against the mouse pointer pixel by pixel (see
// hit_test.h) and tells what happens to it through one plain callback that receives its
// id and an event code. Positions are floats; every conversion to pixels truncates toward
// zero. The pictures are the front end's, never the widgets'. What the four do alike with
// their position, their flags and their parent is written once, in gui_widget.h.
//
// Widgets take no lock of their own. Whoever calls into one holds the back buffer's lock
// (BackBufferLock, render/display_surfaces.h): the frame and the mouse dispatch with the
// action handler under it do, and so must the key dispatch and anything else that reaches
// a widget.
#include <cstdint>

class GUIPanel;

// What a widget reports.
constexpr int32_t kWidgetPressed = 0;  // the button went down on the widget
constexpr int32_t kWidgetClicked = 1;  // and came up on it after that
constexpr int32_t kWidgetHovered = 2;  // the pointer came onto a button
constexpr int32_t kWidgetChanged = 3;  // a slider's value or a text box's text changed
constexpr int32_t kWidgetTyped = 4;    // a character went into a text box (param: it)
constexpr int32_t kWidgetKeyUp = 5;    // a key held in a text box came up (param: it)

// Panels, buttons and sliders report (id, event); the text box (id, param, event). Null:
// no report.
using WidgetCallback = void (*)(int32_t id, int32_t event);
using TextboxCallback = void (*)(int32_t id, int32_t param, int32_t event);

inline void Report(WidgetCallback callback, int32_t id, int32_t event) {
    if (callback != nullptr) {
        callback(id, event);
    }
}

// Positions are kept absolute, and are given and read relative to the parent panel
// (absolute without one). The corner they are counted from: the parent's, or (0, 0).
struct WidgetOrigin {
    float x;
    float y;
};
WidgetOrigin OriginOf(const GUIPanel* parent);

class GUIComponent;
// The first half of SetParent: with a parent and a non-zero link, the parent takes
// `widget` among its children (and links back no further).
void AddToPanel(GUIPanel* parent, int32_t link, GUIComponent* widget);

class GUIComponent {
public:
    // This frame's picture; buttons and sliders also follow the pointer here.
    virtual void Draw() = 0;
    // Only the picture the mouse is tested against, shifted by (dx, dy).
    virtual void DrawAt(float dx, float dy) = 0;
    // Relative to the parent panel, or absolute without one.
    virtual void SetPosition(float x, float y) = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    virtual void SetVisible(int32_t visible) = 0;
    virtual void SetEnabled(int32_t enabled) = 0;
    // The left mouse button went down or up; the dispatch has placed the widget's picture
    // and the pointer's hot spot for the hit test just before (PlaceForHitTest).
    virtual void MouseDown() = 0;
    virtual void MouseUp() = 0;
    // Attaches to a panel (a non-zero link also adds this widget to its children). The
    // position the widget holds is taken as relative to the new parent.
    virtual void SetParent(GUIPanel* parent, int32_t link) = 0;

protected:
    // A widget is deleted through its own class, never through this interface.
    ~GUIComponent() = default;
};
