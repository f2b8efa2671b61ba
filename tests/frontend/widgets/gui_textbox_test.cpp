/*
 * Checks a text box's caret, keyboard focus, length and width limits, key repeat, reports and
 * drawing. A press gives or takes the focus, KeyDown edits the text at the caret, and Draw applies
 * the repeats of a held key by the clock. Most tests build a box that already has the focus and
 * set its fields directly to reach the state they need. Reports carry event 0 for a press, 1 for a
 * release on the box, 4 for a typed character, 3 for a changed text and 5 for a key released.
 */
#include "frontend/widgets/gui_textbox.h"

#include <string>

#include "frontend/keyboard_input.h"
#include "frontend/widgets/widget_fixture.h"
#include "platform/clock.h"

namespace {

using widget_test::Reports;

constexpr int32_t kId = 9;
constexpr uint16_t kBox = 0x8001, kCaret = 0x8002;
// The name box: 246x28 at (356, 245), text from 2 pixels in at 16 a character, the text
// area's right edge at 244 (room for 242 pixels), the caret 3 pixels down.
constexpr float kX = 356, kY = 245;
constexpr int32_t kOnY = 255;

class TextboxTest : public widget_test::WidgetTest {
protected:
    // The room for text is textRight less textOffsetX: 244 - 2 = 242 pixels, or 50 - 2 = 48 in the
    // narrow cases.
    TextboxStyle Style(int32_t textRight = 244) {
        TextboxStyle style;
        style.box = Picture(246, 28, kBox);
        style.font = Font(16, 24, 94);
        style.caret = Picture(2, 22, kCaret);
        style.caretOffsetY = 3;
        style.textOffsetX = 2;
        style.textOffsetY = 2;
        style.textRight = textRight;
        style.extraOffset = 26;
        style.charSpacing = 16;
        return style;
    }
    // Focus is given here without a press, so keys are taken at once and no press report gets in
    // the way. The caret starts at 0 even when there is a text.
    std::unique_ptr<GUITextbox> Box(const char* text, uint32_t maxLength = 10,
                                    int32_t textRight = 244) {
        auto box = std::make_unique<GUITextbox>(Style(textRight), text, maxLength, kX, kY, 1, 1,
                                                kId, RecordText);
        box->focused = 1;
        return box;
    }
    void Tap(GUITextbox& box, int32_t code) {
        box.KeyDown(code);
        box.KeyUp(code);
    }

    // Made anew for each test, so times start from 5000 and move only when a test sets them.
    platform::ManualClock clock{5000};
};

// A character's half belongs to the boundary after it. The third character starts at 2 + 2 x 16 =
// 34, so its half is at 42: 41 gives caret 2 and 42 gives 3. Left of the text the caret is held at
// 0, and past it at the text's length.
TEST_F(TextboxTest, APressPutsTheCaretAtTheNearestCharacterBoundary) {
    struct {
        const char* what;
        int32_t offset;  // of the pointer from the box's left edge
        int32_t caret;
    } const cases[] = {
        {"on the frame, left of the text", 0, 0},    {"on the text's left edge", 2, 0},
        {"short of half the first character", 9, 0}, {"at half the first character", 10, 1},
        {"short of half the third", 41, 2},          {"at half the third", 42, 3},
        {"past the end of the text", 200, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Box("abcd");
        // Takes away the focus that Box gave, so that the check below shows the press itself
        // brought it.
        box->focused = 0;
        PointAt(356 + c.offset, kOnY);
        Press(*box);
        EXPECT_EQ(box->caretPos, c.caret);
        EXPECT_EQ(box->focused, 1);
        Release(*box);
        EXPECT_EQ(TakeReports(), (Reports{{kId, 0, 0}, {kId, 0, 1}}));
    }
}

// The box covers columns 356 to 601, so 602 is the first one off it, and row 240 is above its top
// at 245. Each box starts with the focus, so a 0 in the table means that the press took it away.
TEST_F(TextboxTest, APressOffTheBoxOrOnADisabledOneTakesTheKeyboardAway) {
    struct {
        const char* what;
        int32_t enabled;
        int32_t x, y;
        int32_t focused;
        Reports reports;
    } const cases[] = {
        {"on the box", 1, 400, kOnY, 1, {{kId, 0, 0}, {kId, 0, 1}}},
        {"above it", 1, 400, 240, 0, {}},
        {"past its right edge", 1, 602, kOnY, 0, {}},
        {"on it, disabled", 0, 400, kOnY, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Box("abcd");
        box->SetEnabled(c.enabled);
        PointAt(c.x, c.y);
        Press(*box);
        Release(*box);
        EXPECT_EQ(box->focused, c.focused);
        EXPECT_EQ(TakeReports(), c.reports);
    }
}

// The tighter limit wins. With 242 pixels at 16 a character, 15 fit (240) and a sixteenth would
// need 256, although maxLength allows 20.
TEST_F(TextboxTest, TakesCharactersWhileTheyFitInLengthAndWidth) {
    struct {
        const char* what;
        uint32_t maxLength;
        int32_t textRight;
        int32_t typed;
        size_t taken;
    } const cases[] = {
        {"the name box: ten, the eleventh refused", 10, 244, 11, 10},
        {"242 pixels hold 15 characters of 16", 20, 244, 17, 15},
        {"48 pixels hold 3", 20, 50, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Box("", c.maxLength, c.textRight);
        for (int32_t i = 0; i < c.typed; ++i) {
            Tap(*box, 'a' + i);
        }
        EXPECT_EQ(std::string(box->GetText()), std::string("abcdefghijklmnopq").substr(0, c.taken));
        EXPECT_EQ(box->caretPos, static_cast<int32_t>(c.taken));
        // Each character taken is typed and changes the text; a refused one says nothing.
        Reports expected;
        for (int32_t i = 0; i < c.typed; ++i) {
            if (i < static_cast<int32_t>(c.taken)) {
                // The order is fixed: the typed character comes first with its code, then the
                // change with 0, and the release last. The release is reported for a refused
                // character too, because the box had still taken the key.
                expected.push_back({kId, 'a' + i, 4});
                expected.push_back({kId, 0, 3});
            }
            expected.push_back({kId, 'a' + i, 5});
        }
        EXPECT_EQ(TakeReports(), expected);
    }
}

// The constructor cuts to both limits, the length and the width: of twenty letters, 242 pixels
// keep fifteen. A null text gives an empty one.
TEST_F(TextboxTest, BuiltWithATextItKeepsWhatFits) {
    struct {
        const char* text;
        uint32_t maxLength;
        int32_t textRight;
        const char* kept;
    } const cases[] = {
        {"Player", 10, 244, "Player"},
        {"abcdefghijkl", 10, 244, "abcdefghij"},
        {"abcdefghijklmnopqrst", 20, 244, "abcdefghijklmno"},
        {nullptr, 10, 244, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        auto box = Box(c.text, c.maxLength, c.textRight);
        EXPECT_STREQ(box->GetText(), c.kept);
        EXPECT_EQ(box->caretPos, 0);
    }
}

// With the caret at 2 in "abcd", backspace removes the b before it and steps back to 1, while
// delete removes the c after it and leaves the caret at 2. At either end of the text, a key with
// nothing to act on changes nothing.
TEST_F(TextboxTest, EditingKeysMoveTheCaretAndDeleteWithoutAReport) {
    struct {
        const char* what;
        int32_t caret, code;
        const char* text;
        int32_t caretAfter;
    } const cases[] = {
        {"left", 2, kKeyCursorLeft, "abcd", 1},
        {"left at the start", 0, kKeyCursorLeft, "abcd", 0},
        {"right", 2, kKeyCursorRight, "abcd", 3},
        {"right at the end", 4, kKeyCursorRight, "abcd", 4},
        {"backspace", 2, kKeyBackspace, "acd", 1},
        {"backspace at the start", 0, kKeyBackspace, "abcd", 0},
        {"delete", 2, kKeyDelete, "abd", 2},
        {"delete at the end", 4, kKeyDelete, "abcd", 4},
        {"delete at the start", 0, kKeyDelete, "bcd", 0},
        {"a code that is neither", 2, 9, "abcd", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Box("abcd");
        box->caretPos = c.caret;
        Tap(*box, c.code);
        EXPECT_STREQ(box->GetText(), c.text);
        EXPECT_EQ(box->caretPos, c.caretAfter);
        // Deleting changes the text yet sends no event 3, unlike typing, so a caller that follows
        // the text by reports alone would miss it.
        EXPECT_EQ(TakeReports(), (Reports{{kId, c.code, 5}})) << "only the release";
    }
}

TEST_F(TextboxTest, ACharacterGoesInAtTheCaret) {
    auto box = Box("abcd");
    box->caretPos = 2;
    // The key is not released, so only the typing and the change are reported.
    box->KeyDown('x');
    EXPECT_STREQ(box->GetText(), "abxcd");
    EXPECT_EQ(box->caretPos, 3);
    EXPECT_EQ(TakeReports(), (Reports{{kId, 'x', 4}, {kId, 0, 3}}));
}

// Each repeat is timed from the frame that made the one before, not from an even 50 ms grid. The
// frame at 517 is late for 500, so the next repeat is due at 567 and the frame at 566 adds
// nothing. A frame makes at most one repeat, so a late one does not catch up.
TEST_F(TextboxTest, AHeldKeyRepeatsAfter400MillisecondsThenEvery50AtFrameTimes) {
    auto box = Box("", 20);
    box->KeyDown('a');
    ASSERT_EQ(TakeReports(), (Reports{{kId, 'a', 4}, {kId, 0, 3}}));
    struct {
        uint32_t at;         // ms after the key went down
        int32_t releaseKey;  // released just before this frame, 0: none
        size_t length;
    } const frames[] = {
        {0, 0, 1},     {399, 0, 1},   {400, 0, 2},  {449, 0, 2}, {450, 0, 3},
        {462, 0, 3},   {499, 0, 3},   {517, 0, 4},  {566, 0, 4}, {567, 0, 5},
        {617, 'b', 6}, {667, 'a', 6}, {2000, 0, 6},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.at);
        clock.Set(5000 + f.at);
        Reports expected;
        if (f.releaseKey != 0) {
            // Releasing b, which is not the held key, neither stops the repeat nor sends a report;
            // releasing a just before 667 stops it, and later frames add nothing.
            box->KeyUp(f.releaseKey);
            if (f.releaseKey == 'a') {
                expected.push_back({kId, 'a', 5});
            }
        }
        const size_t before = std::string(box->GetText()).size();
        box->Draw();
        EXPECT_EQ(std::string(box->GetText()), std::string(f.length, 'a'));
        if (f.length > before) {
            expected.push_back({kId, 0, 3});  // a repeat is no new character typed
        }
        EXPECT_EQ(TakeReports(), expected);
    }
}

TEST_F(TextboxTest, NoRepeatWithoutTheKeyboardOrAfterTheKeysAreReleased) {
    struct {
        const char* what;
        int32_t focused, enabled;
        bool releaseAll;
        const char* text;
        Reports reports;
    } const cases[] = {
        {"unfocused: the key is not taken", 0, 1, false, "", {}},
        {"disabled: held but not applied", 1, 0, false, "", {}},
        {"released by the keyboard reader", 1, 1, true, "a", {{kId, 'a', 4}, {kId, 0, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Box("", 20);
        box->focused = c.focused;
        box->enabled = c.enabled;
        // The case before left the clock at 6000, so it is set back before the key goes down. The
        // frame then comes 1000 ms later, well past the first 400.
        clock.Set(5000);
        box->KeyDown('a');
        if (c.releaseAll) {
            // This lets go of the key without a report, and the KeyUp that follows finds nothing
            // held and is silent as well.
            box->ReleaseKey();
        }
        clock.Set(6000);
        box->Draw();
        box->KeyUp('a');
        EXPECT_STREQ(box->GetText(), c.text);
        EXPECT_EQ(TakeReports(), c.reports);
    }
}

// Unlike the constructor, SetText does not cut to the width: twenty letters stay in a box with
// room for three. A caret beyond the new end is moved to it, as from 8 to 3 for "abc", and one
// within stays. No report is sent.
TEST_F(TextboxTest, SetTextKeepsTheFirstMaxLengthCharactersAndTheCaretWithin) {
    struct {
        const char* what;
        uint32_t maxLength;
        int32_t textRight, caret;
        const char* text;
        const char* kept;
        int32_t caretAfter;
    } const cases[] = {
        {"longer than maxLength", 10, 244, 0, "abcdefghijklmno", "abcdefghij", 0},
        {"wider than the box: not cut", 20, 50, 0, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst",
         0},
        {"shorter than the caret", 10, 244, 8, "abc", "abc", 3},
        {"the caret within", 10, 244, 2, "abc", "abc", 2},
        {"none", 10, 244, 3, nullptr, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Box("abcdefgh", c.maxLength, c.textRight);
        box->caretPos = c.caret;
        box->SetText(c.text);
        EXPECT_STREQ(box->GetText(), c.kept);
        EXPECT_EQ(box->caretPos, c.caretAfter);
        EXPECT_EQ(TakeReports(), Reports{});
    }
}

TEST_F(TextboxTest, DrawsTheBoxTheTextAndTheCaretOnlyWithTheKeyboard) {
    struct {
        int32_t focused, enabled;
        bool caret;
    } const cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.focused << c.enabled);
        auto box = Box("A B");
        box->focused = c.focused;
        box->enabled = c.enabled;
        // Caret 1 stands before the space, at 356 + 2 + 16 = 374. No glyph is drawn there, so only
        // the box or the caret can show.
        box->caretPos = 1;
        screen->Fill(0);
        box->Draw();
        EXPECT_EQ(ScreenAt(356, 245), kBox);
        EXPECT_EQ(ScreenAt(358, 247), Glyph('A' - 33));
        // B is the third character, at 358 + 2 x 16 = 390; the space takes up its 16 pixels though
        // nothing is drawn for it.
        EXPECT_EQ(ScreenAt(390, 247), Glyph('B' - 33));
        EXPECT_EQ(ScreenAt(374, 247), kBox) << "a space has no glyph";
        EXPECT_EQ(ScreenAt(374, 248) == kCaret, c.caret);
        // The caret starts 3 pixels down, at row 248, so the row above it must stay free of it.
        EXPECT_NE(ScreenAt(374, 247), kCaret);
    }
}

}  // namespace
