#pragma once
// A panel: a picture that holds other widgets. Its children are drawn after its own
// picture, in the order they were added, and move with it; it does not own them.
#include <cstdint>
#include <utility>
#include <vector>

#include "frontend/widgets/gui_widget.h"
#include "render/sprite.h"

class GUIPanel : public GUIWidget<GUIPanel> {
public:
    GUIPanel(Sprite* sprite, float x, float y, int32_t visible, int32_t enabled, int32_t id,
             WidgetCallback callback);

    void Draw() override;
    void DrawAt(float dx, float dy) override;
    // Moves the children along: each keeps its position relative to the panel.
    void SetPosition(float x, float y) override;
    void MouseDown() override;
    void MouseUp() override;

    virtual ~GUIPanel() = default;
    virtual void SetSprite(Sprite* sprite) { this->sprite = sprite; }
    virtual void SetId(int32_t id) { this->id = id; }
    virtual void SetCallback(WidgetCallback callback) { this->callback = callback; }
    // Adds a child once (a null one never); a non-zero link also makes this its parent.
    virtual void AddChild(GUIComponent* child, int32_t link);

    float x;  // absolute screen position of the top-left corner
    float y;
    Sprite* sprite;  // the background picture, may be null
    GUIPanel* parent = nullptr;
    std::vector<GUIComponent*> children;
    int32_t visible;
    int32_t enabled;  // reacts to the mouse only when set
    int32_t pressed = 0;
    int32_t id;
    WidgetCallback callback;

private:
    // The children's relative positions while the panel moves; as long as `children`, so
    // moving allocates nothing.
    std::vector<std::pair<float, float>> childPlaces_;
};
