#pragma once
// What every widget does alike, on the fields it declares itself (x, y, parent, visible,
// enabled): its position, given and read relative to its parent panel and kept absolute;
// its two flags; and its attaching to a panel. The base declares no data, since each widget
// lays out its own fields: it reaches them through the widget's type, named as the first
// argument (class GUIButton : public GUIWidget<GUIButton>). A widget that takes keys names
// GUIKeyComponent as the second.
#include <cstdint>

#include "frontend/widgets/gui_component.h"

template <typename Widget, typename Interface = GUIComponent>
class GUIWidget : public Interface {
public:
    void SetPosition(float x, float y) override {
        const WidgetOrigin origin = OriginOf(Self().parent);
        Self().x = origin.x + x;
        Self().y = origin.y + y;
    }
    float GetX() const override { return Self().x - OriginOf(Self().parent).x; }
    float GetY() const override { return Self().y - OriginOf(Self().parent).y; }
    void SetVisible(int32_t visible) override { Self().visible = visible; }
    void SetEnabled(int32_t enabled) override { Self().enabled = enabled; }
    // The position held is taken as relative to the new parent (through the widget's own
    // SetPosition: a panel moves its children along).
    void SetParent(GUIPanel* parent, int32_t link) override {
        AddToPanel(parent, link, this);
        Self().parent = parent;
        this->SetPosition(Self().x, Self().y);
    }

protected:
    ~GUIWidget() = default;

private:
    Widget& Self() { return static_cast<Widget&>(*this); }
    const Widget& Self() const { return static_cast<const Widget&>(*this); }
};
