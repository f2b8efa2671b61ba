#pragma once
// A text box: one line of text the player types into, with a caret. A press on the box
// gives it the keyboard and puts the caret at the nearest character boundary; a press
// anywhere else takes the keyboard away. A held key repeats after 400 ms, then every 50.
#include <cstdint>
#include <memory>

#include "frontend/widgets/gui_key_component.h"
#include "frontend/widgets/gui_widget.h"
#include "render/sprite.h"

struct TextboxStyle {
    Sprite* box = nullptr;   // the frame picture
    Sprite* font = nullptr;  // a text font
    Sprite* caret = nullptr;
    int32_t caretOffsetY = 0;  // the caret's top, from the box's y
    int32_t textOffsetX = 0;   // the text's left edge and top, from the box's corner
    int32_t textOffsetY = 0;
    int32_t textRight = 0;    // the right edge of the text area, from the box's x
    int32_t extraOffset = 0;  // kept with the style; nothing reads it
    int32_t charSpacing = 0;  // advance per character
};

class GUITextbox : public GUIWidget<GUITextbox, GUIKeyComponent> {
public:
    // Takes as much of `initialText` as fits (the width rule below).
    GUITextbox(const TextboxStyle& style, const char* initialText, uint32_t maxLength, float x,
               float y, int32_t visible, int32_t enabled, int32_t id, TextboxCallback callback);

    // Also repeats a held key when it is due.
    void Draw() override;
    void DrawAt(float dx, float dy) override;  // the box
    void MouseDown() override;
    void MouseUp() override;

    // Keys reach the box only while it has the keyboard. A character goes in at the caret
    // and is reported (id, character, typed) and (id, 0, changed); an editing code moves
    // the caret or deletes. Releasing the key held is reported (id, key, key up).
    void KeyDown(int32_t code) override;
    void KeyUp(int32_t code) override;
    void ReleaseKey() override { heldKey = -1; }

    virtual ~GUITextbox() = default;
    virtual void SetStyle(const TextboxStyle& style) { this->style = style; }
    virtual void SetId(int32_t id) { this->id = id; }
    virtual void SetCallback(TextboxCallback callback) { this->callback = callback; }
    // Keeps the first maxLength characters (whatever their width) and the caret within
    // the new text.
    virtual void SetText(const char* newText);
    virtual const char* GetText() const { return text.get(); }

    float x;  // absolute screen position of the box's top-left corner
    float y;
    TextboxStyle style;
    GUIPanel* parent = nullptr;
    int32_t visible;
    int32_t enabled;
    int32_t pressed = 0;
    int32_t focused = 0;           // has the keyboard
    uint32_t maxLength;            // the most characters the text may hold
    int32_t heldKey = -1;          // the key held down, -1 for none
    int32_t caretPos = 0;          // 0 to the text's length
    uint32_t lastRepeat = 0;       // tick count of the held key's last application
    uint32_t repeatDelay = 0;      // ms from then to the next
    std::unique_ptr<char[]> text;  // maxLength + 1 bytes, always NUL-terminated
    int32_t id;
    TextboxCallback callback;

protected:
    // The editing codes: cursor left, cursor right, backspace, delete (keyboard_input.h).
    virtual void EditKey(int32_t code, int32_t caret);
    // Opens a place at pos (the caller made sure there is room) or closes one.
    virtual void InsertChar(char* text, char ch, int32_t pos);
    virtual void DeleteChar(char* text, int32_t pos);

private:
    // Whether a text of n characters fits: at most maxLength, and no wider than the text
    // area (textRight - textOffsetX).
    bool Fits(uint32_t n) const;
    int32_t Length() const;
    // The first `length` characters of `source` become the text, the rest of the buffer NUL.
    void CopyIn(const char* source, uint32_t length);
    // A key pressed (`typed`) or repeated.
    void ApplyKey(int32_t code, bool typed);
    void Tell(int32_t param, int32_t event) const;
};
