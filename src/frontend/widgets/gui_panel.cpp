#include "frontend/widgets/gui_panel.h"

#include <algorithm>
#include <cmath>

#include "frontend/widgets/hit_test.h"

GUIPanel::GUIPanel(Sprite* sprite, float x, float y, int32_t visible, int32_t enabled, int32_t id,
                   WidgetCallback callback)
    : x(x), y(y), sprite(sprite), visible(visible), enabled(enabled), id(id), callback(callback) {}

void GUIPanel::Draw() {
    if (!visible) {
        return;
    }
    if (sprite != nullptr) {
        sprite->Draw(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    for (GUIComponent* child : children) {
        child->Draw();
    }
}

void GUIPanel::DrawAt(float dx, float dy) {
    if (sprite != nullptr) {
        sprite->Draw(static_cast<int32_t>(x + std::trunc(dx)),
                     static_cast<int32_t>(y + std::trunc(dy)));
    }
}

void GUIPanel::SetPosition(float x, float y) {
    // Offsets are read before the panel moves, because GetX subtracts the panel's present x. With
    // the panel at 100 and a child at 130, 30 is kept and a move to 200 puts the child at 230;
    // read afterwards it would be -70, leaving the child at 130.
    for (size_t i = 0; i < children.size(); ++i) {
        childPlaces_[i] = {children[i]->GetX(), children[i]->GetY()};
    }
    const WidgetOrigin origin = OriginOf(parent);
    this->x = origin.x + x;
    this->y = origin.y + y;
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetPosition(childPlaces_[i].first, childPlaces_[i].second);
    }
}

void GUIPanel::MouseDown() {
    PressOn(sprite, enabled, pressed, id, callback);
}

void GUIPanel::MouseUp() {
    ReleaseOn(sprite, enabled, pressed, id, callback);
}

void GUIPanel::AddChild(GUIComponent* child, int32_t link) {
    if (child == nullptr || std::find(children.begin(), children.end(), child) != children.end()) {
        return;
    }
    children.push_back(child);
    // SetPosition indexes this by child, so it must grow with `children`.
    childPlaces_.resize(children.size());
    if (link) {
        child->SetParent(this, 0);
    }
}

WidgetOrigin OriginOf(const GUIPanel* parent) {
    if (parent == nullptr) {
        return {0.0f, 0.0f};
    }
    // The parent's corner is already absolute, so its own parents need no visit.
    return {parent->x, parent->y};
}

void AddToPanel(GUIPanel* parent, int32_t link, GUIComponent* widget) {
    if (parent != nullptr && link) {
        parent->AddChild(widget, 0);
    }
}
