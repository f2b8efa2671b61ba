#include "frontend/widgets/gui_textbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/keyboard_input.h"
#include "frontend/mouse_input.h"
#include "frontend/widgets/hit_test.h"
#include "platform/clock.h"
#include "render/fonts.h"

namespace {

// A held key applies again after the first delay, then after every next one.
constexpr uint32_t kFirstRepeatMs = 400;
constexpr uint32_t kNextRepeatMs = 50;

bool IsCharacter(int32_t code) {
    return code >= 32 && code <= 126;
}

// How many characters of `text` there are, up to `most` (none in a null text).
uint32_t LengthUpTo(const char* text, uint32_t most) {
    return text == nullptr ? 0 : static_cast<uint32_t>(strnlen(text, most));
}

}  // namespace

GUITextbox::GUITextbox(const TextboxStyle& style, const char* initialText, uint32_t maxLength,
                       float x, float y, int32_t visible, int32_t enabled, int32_t id,
                       TextboxCallback callback)
    : x(x),
      y(y),
      style(style),
      visible(visible),
      enabled(enabled),
      maxLength(maxLength),
      text(new char[static_cast<size_t>(maxLength) + 1]()),
      id(id),
      callback(callback) {
    uint32_t length = LengthUpTo(initialText, maxLength);
    // The starting text is cut to the box's width as well as to maxLength. The loop stops at 0
    // even when there is no room at all.
    while (length > 0 && !Fits(length)) {
        --length;
    }
    CopyIn(initialText, length);
}

void GUITextbox::CopyIn(const char* source, uint32_t length) {
    // Clearing all maxLength + 1 bytes leaves a terminator after any `length` up to maxLength. It
    // also means `source` must not point into this buffer. A null source comes with length 0 and
    // is not read.
    std::memset(text.get(), 0, static_cast<size_t>(maxLength) + 1);
    if (length > 0) {
        std::memcpy(text.get(), source, length);
    }
}

bool GUITextbox::Fits(uint32_t n) const {
    // With textRight 100, textOffsetX 10 and charSpacing 9 there are 90 pixels, so 10 characters
    // fit and 11 (99 pixels) do not. The product is taken in 64 bits so that a large n cannot
    // overflow it.
    return n <= maxLength && static_cast<int64_t>(n) * style.charSpacing <=
                                 static_cast<int64_t>(style.textRight) - style.textOffsetX;
}

int32_t GUITextbox::Length() const {
    return static_cast<int32_t>(std::strlen(text.get()));
}

void GUITextbox::Tell(int32_t param, int32_t event) const {
    if (callback != nullptr) {
        callback(id, param, event);
    }
}

void GUITextbox::Draw() {
    if (!visible) {
        return;
    }
    if (style.box != nullptr) {
        style.box->Draw(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    if (style.font != nullptr) {
        const uint32_t now = platform::GetTickCount();
        // With frames close together, a key held for 520 ms applies at about 0, 400, 450 and 500
        // ms. Timing restarts from `now`, so a late frame gives one repeat and does not catch up.
        if (heldKey != -1 && focused && enabled && now - lastRepeat >= repeatDelay) {
            ApplyKey(heldKey, false);
            lastRepeat = now;
            repeatDelay = kNextRepeatMs;
        }
        PrintWithFont(style.font, style.charSpacing, kTextFirstCode,
                      static_cast<int32_t>(style.textOffsetX + x),
                      static_cast<int32_t>(style.textOffsetY + y), text.get());
    }
    if (style.caret != nullptr && focused && enabled) {
        style.caret->Draw(
            static_cast<int32_t>(style.textOffsetX + x + caretPos * style.charSpacing),
            static_cast<int32_t>(style.caretOffsetY + y));
    }
}

void GUITextbox::DrawAt(float dx, float dy) {
    if (style.box != nullptr) {
        style.box->Draw(static_cast<int32_t>(x + std::trunc(dx)),
                        static_cast<int32_t>(y + std::trunc(dy)));
    }
}

void GUITextbox::MouseDown() {
    if (!pressed && HotSpotHits(style.box) && enabled) {
        // The character boundary nearest the pointer, within the text.
        const int32_t t = static_cast<int32_t>(static_cast<float>(Mouse.x) - x - style.textOffsetX);
        // At spacing 9, a pointer 23 pixels into the text gives 2.56 and boundary 3, while 20
        // pixels gives 2.22 and boundary 2. A pointer left of the text is clamped to 0.
        const float q = static_cast<float>(t) / static_cast<float>(style.charSpacing);
        int32_t boundary = static_cast<int32_t>(q);
        if (q - static_cast<float>(boundary) >= 0.5f) {
            ++boundary;
        }
        caretPos = std::clamp(boundary, 0, Length());
        focused = 1;
        pressed = 1;
        Tell(0, kWidgetPressed);
    } else if (!pressed || !enabled) {
        // A press elsewhere takes the focus away, so this must be called for presses that miss the
        // box too.
        focused = 0;
    }
}

void GUITextbox::MouseUp() {
    const int32_t wasPressed = pressed;
    // Cleared before the tests, so a release off the box or while disabled still ends the press.
    pressed = 0;
    if (wasPressed && HotSpotHits(style.box) && enabled) {
        Tell(0, kWidgetClicked);
    }
}

void GUITextbox::KeyDown(int32_t code) {
    if (!focused) {
        return;
    }
    heldKey = code;
    if (enabled) {
        ApplyKey(code, true);
        lastRepeat = platform::GetTickCount();
        repeatDelay = kFirstRepeatMs;
    }
}

void GUITextbox::KeyUp(int32_t code) {
    // Only the latest key is held: with A down and then B, A's release is ignored and B goes on
    // repeating.
    if (code != heldKey) {
        return;
    }
    heldKey = -1;
    if (enabled) {
        Tell(code, kWidgetKeyUp);
    }
}

// A character goes in only while the longer text still fits; a full text takes nothing.
void GUITextbox::ApplyKey(int32_t code, bool typed) {
    if (!IsCharacter(code)) {
        EditKey(code, caretPos);
        return;
    }
    // This check also protects the buffer, as InsertChar makes none: the longer text and its
    // terminator need Length() + 2 bytes.
    if (!Fits(static_cast<uint32_t>(Length()) + 1)) {
        return;
    }
    InsertChar(text.get(), static_cast<char>(code), caretPos);
    caretPos += 1;
    // A repeat reports only the change; the first press reports the character and then the change.
    if (typed) {
        Tell(code, kWidgetTyped);
    }
    Tell(0, kWidgetChanged);
}

void GUITextbox::EditKey(int32_t code, int32_t caret) {
    switch (code) {
        case kKeyCursorLeft:
            if (caret >= 1) {
                caretPos = caret - 1;
            }
            break;
        case kKeyCursorRight:
            if (caret < Length()) {
                caretPos = caret + 1;
            }
            break;
        case kKeyBackspace:
            if (caret >= 1) {
                DeleteChar(text.get(), caret - 1);
                caretPos = caret - 1;
            }
            break;
        case kKeyDelete:
            // DeleteChar needs a character at its position; at the end of the text it would read
            // past the terminator.
            if (caret < Length()) {
                DeleteChar(text.get(), caret);
            }
            break;
        default:
            break;
    }
}

void GUITextbox::InsertChar(char* text, char ch, int32_t pos) {
    // The tail moves with its terminator, and the ranges overlap, hence memmove. Putting 'c' at 2
    // in "abd" moves "d" to 3 and gives "abcd".
    std::memmove(text + pos + 1, text + pos, std::strlen(text + pos) + 1);
    text[pos] = ch;
}

void GUITextbox::DeleteChar(char* text, int32_t pos) {
    std::memmove(text + pos, text + pos + 1, std::strlen(text + pos + 1) + 1);
}

void GUITextbox::SetText(const char* newText) {
    CopyIn(newText, LengthUpTo(newText, maxLength));
    // A caret beyond the shorter text goes to its end: from 8 to 3 for "abc". No report is sent.
    if (caretPos > Length()) {
        caretPos = Length();
    }
}
