/*
 * Makes and owns the front end's widgets and finds buttons by id. A table row becomes a style in
 * StyleOf and a button in MakeButton; MakeButtons also lists it for the mouse and queues its
 * parent link, which waits for LinkChildren. Styles take their sprites and font when they are
 * built, so both have to be loaded before the first widget is made.
 */
#include "frontend/screens/widget_set.h"

#include <memory>
#include <utility>
#include <vector>

#include "frontend/mouse_input.h"
#include "frontend/screens/actions.h"
#include "frontend/screens/front_end_sprites.h"
#include "render/fonts.h"

namespace {

// A label advances 10 pixels a character, in the small font.
constexpr int32_t kLabelSpacing = 10;

// One list per class, so each widget is deleted as its own type. The widgets live on the heap: a
// growing list moves only the owning pointers, and the raw pointers handed out stay valid.
std::vector<std::unique_ptr<GUIPanel>> panels;
std::vector<std::unique_ptr<GUIButton>> buttons;
std::vector<std::unique_ptr<GUISlider>> sliders;
std::vector<std::unique_ptr<GUITextbox>> textboxes;
std::vector<std::pair<GUIPanel*, GUIComponent*>> links;
// Does not own its buttons; an entry is null until MakeButton fills it.
GUIButton* buttonsById[kWidgetIds] = {};

template <typename T>
T* Keep(std::vector<std::unique_ptr<T>>& owner, T* widget) {
    owner.emplace_back(widget);
    return widget;
}

ButtonStyle ThreePictures(const char* normal, const char* over, const char* down) {
    ButtonStyle style;
    style.normal = FrontEndSprite(normal);
    style.over = FrontEndSprite(over);
    style.down = FrontEndSprite(down);
    return style;
}

}  // namespace

ButtonStyle StyleOf(const ButtonRow& row) {
    ButtonStyle style;
    switch (row.look) {
        case ButtonLook::kPicture:
            // Idle and hover share a picture here, so GUIButton::Draw reports hovering on every
            // frame the pointer is on the unpressed button, not just once on arrival.
            style = ThreePictures(row.picture, row.picture,
                                  row.down != nullptr ? row.down : row.picture);
            break;
        case ButtonLook::kPush:
            style = ThreePictures("BUTTON_NORMAL", "BUTTON_OVER", "BUTTON_DOWN");
            break;
        case ButtonLook::kCircle:
            style = ThreePictures("CIRCLEBUTTON_NORMAL", "CIRCLEBUTTON_OVER", "CIRCLEBUTTON_DOWN");
            break;
        case ButtonLook::kCheckBox:
            style = ThreePictures("CHECKBOX_NORMAL", "CHECKBOX_NORMAL", "CHECKBOX_DOWN");
            break;
    }
    // The font is what makes GUIButton::Draw print a label. Equal offsets keep the text from
    // shifting as the picture changes.
    if (row.label != nullptr) {
        style.font = smallTextFont.get();
        style.textSpacing = kLabelSpacing;
        style.label = row.label;
        style.normalTextX = style.overTextX = style.downTextX = row.labelX;
        style.normalTextY = style.overTextY = style.downTextY = row.labelY;
    }
    return style;
}

// Changes a copy of the whole style, so pictures, font and spacing carry over. It adds no font: a
// button whose style has none still shows no text.
void SetLabel(GUIButton& button, const char* label, int32_t x, int32_t y) {
    ButtonStyle style = button.GetStyle();
    style.label = label;
    style.normalTextX = style.overTextX = style.downTextX = x;
    style.normalTextY = style.overTextY = style.downTextY = y;
    button.SetStyle(style);
}

GUIPanel* MakePanel(const char* picture, float x, float y, int32_t id, WidgetCallback callback) {
    return Keep(panels, new GUIPanel(FrontEndSprite(picture), x, y, 1, 1, id, callback));
}

GUIButton* MakeButton(const ButtonRow& row) {
    GUIButton* button =
        Keep(buttons, new GUIButton(StyleOf(row), row.x, row.y, 1, 1, row.id, OnWidgetEvent));
    // The id indexes the array directly, so it has to be 0 to 63. A second button with the same id
    // would take over the entry, while the first stays owned.
    buttonsById[row.id] = button;
    return button;
}

void MakeButtons(std::span<const ButtonRow> rows, GUIPanel* parent) {
    for (const ButtonRow& row : rows) {
        GUIButton* button = MakeButton(row);
        if (parent != nullptr) {
            LinkLater(parent, button);
        }
        mouseWidgets.push_back(button);
    }
}

// The rows must already have been made into buttons, as their entries are used without a null
// check.
void DrawButtons(std::span<const ButtonRow> rows) {
    for (const ButtonRow& row : rows) {
        buttonsById[row.id]->Draw();
    }
}

GUISlider* MakeSlider(const SliderStyle& style, uint32_t value, float x, float y) {
    return Keep(sliders, new GUISlider(style, value, x, y, 1, 1, 0, nullptr));
}

GUITextbox* MakeTextbox(const TextboxStyle& style, uint32_t maxLength, float x, float y) {
    return Keep(textboxes, new GUITextbox(style, "", maxLength, x, y, 1, 1, 0, nullptr));
}

void LinkLater(GUIPanel* parent, GUIComponent* child) {
    links.emplace_back(parent, child);
}

void LinkChildren() {
    for (auto [parent, child] : links) {
        parent->AddChild(child, 1);
    }
    // Emptying the queue keeps a later call from adding the same children again.
    links.clear();
}

// Out-of-range ids such as -1 or 64 give null, as does a panel's id, since only buttons are
// entered.
GUIButton* ButtonById(int32_t id) {
    return id >= 0 && id < kWidgetIds ? buttonsById[id] : nullptr;
}

size_t WidgetCount() {
    return panels.size() + buttons.size() + sliders.size() + textboxes.size();
}

void FreeWidgets() {
    panels.clear();
    buttons.clear();
    sliders.clear();
    textboxes.clear();
    links.clear();
    // The buttons are gone by now; clearing the entries makes ButtonById return null instead of a
    // dangling pointer.
    for (GUIButton*& button : buttonsById) {
        button = nullptr;
    }
}
