#pragma once
// The front end's widgets. Each screen walks its own table and makes its widgets here when
// the front end starts; the set owns them and deletes each through its own class when the
// front end ends. Nothing is made or deleted in between: a screen is the widgets its
// drawing draws.
#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/widgets/gui_button.h"
#include "frontend/widgets/gui_panel.h"
#include "frontend/widgets/gui_slider.h"
#include "frontend/widgets/gui_textbox.h"

// The ids of the widgets that report (to OnWidgetEvent) are 0 to 63, one each.
constexpr int32_t kWidgetIds = 64;

enum class ButtonLook : uint8_t {
    kPicture,   // `picture` idle and under the pointer, `down` pressed (`picture` if null)
    kPush,      // "BUTTON_NORMAL", "BUTTON_OVER", "BUTTON_DOWN" with a small-text label
    kCircle,    // "CIRCLEBUTTON_NORMAL", "_OVER", "_DOWN" with a small-text label
    kCheckBox,  // a check box, not ticked
};

// A button as a screen's table gives it. Its label keeps one offset in every state.
struct ButtonRow {
    ButtonLook look;
    float x;
    float y;
    int32_t id;
    const char* label = nullptr;
    int32_t labelX = 0;
    int32_t labelY = 0;
    const char* picture = nullptr;
    const char* down = nullptr;
};

constexpr ButtonRow Push(float x, float y, int32_t id, const char* label, int32_t labelX,
                         int32_t labelY) {
    return {ButtonLook::kPush, x, y, id, label, labelX, labelY};
}
constexpr ButtonRow Circle(float x, float y, int32_t id, const char* label, int32_t labelX,
                           int32_t labelY) {
    return {ButtonLook::kCircle, x, y, id, label, labelX, labelY};
}
constexpr ButtonRow CheckBox(float x, float y, int32_t id) {
    return {ButtonLook::kCheckBox, x, y, id};
}
constexpr ButtonRow Picture(const char* picture, const char* down, float x, float y, int32_t id) {
    return {ButtonLook::kPicture, x, y, id, nullptr, 0, 0, picture, down};
}

// A panel with a front-end picture. Only the main menu's background reports (its press).
GUIPanel* MakePanel(const char* picture, float x, float y, int32_t id = 0,
                    WidgetCallback callback = nullptr);
// A button that reports to OnWidgetEvent under its row's id, visible and enabled.
GUIButton* MakeButton(const ButtonRow& row);
// The buttons of a table, each a child of `parent` (none when null), listed for the mouse
// in the table's order.
void MakeButtons(std::span<const ButtonRow> rows, GUIPanel* parent = nullptr);
// Draws the buttons of a table.
void DrawButtons(std::span<const ButtonRow> rows);
// A slider and a text box report to no one (id 0).
GUISlider* MakeSlider(const SliderStyle& style, uint32_t value, float x, float y);
GUITextbox* MakeTextbox(const TextboxStyle& style, uint32_t maxLength, float x, float y);

// The pictures and label of a button of that look, as MakeButton gives them.
ButtonStyle StyleOf(const ButtonRow& row);
// A new label, at one offset for every state (shown from the next frame on).
void SetLabel(GUIButton& button, const char* label, int32_t x, int32_t y);

// Parent links are made once every widget exists: each screen asks for its links while it
// makes its widgets, and LinkChildren makes them all, in the order asked, as the parents'
// AddChild(child, 1). The positions the children were made with are then relative.
void LinkLater(GUIPanel* parent, GUIComponent* child);
void LinkChildren();

// The button that reports under `id`; null for an id no button has.
GUIButton* ButtonById(int32_t id);

// How many widgets there are.
size_t WidgetCount();
// Deletes every widget, each through its own class.
void FreeWidgets();
