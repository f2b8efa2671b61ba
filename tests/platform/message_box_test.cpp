/*
 * Shows message boxes and checks where their text goes: to standard error, one line for each box,
 * and into a record that is emptied by reading it. An observer function stands in for the eye and
 * reports the caption and the owner flag.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, TheTextGoesToStandardErrorAndTheRecord) {
    // Drops whatever earlier tests recorded, because the check below compares the whole record.
    platform::TakeRecordedMessageBoxes();
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("Error!", "Couldn't open window.", false);
    platform::ShowMessageBox("Error!", "Error acquiring keyboard.", true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Couldn't open window.\nError acquiring keyboard.\n");
    EXPECT_EQ(platform::TakeRecordedMessageBoxes(),
              (std::vector<std::string>{"Couldn't open window.", "Error acquiring keyboard."}));
    EXPECT_TRUE(platform::TakeRecordedMessageBoxes().empty());
}

std::string caption;
bool owned = false;

// The observer is a plain function, so it passes what it saw to the test through the two variables
// above.
void Note(const char* shownCaption, const char*, bool shownOwned) {
    caption = shownCaption;
    owned = shownOwned;
}

TEST(MessageBox, AnErrorBoxHasItsCaptionAndTheMainWindowForOwner) {
    platform::TakeRecordedMessageBoxes();
    platform::SetMessageBoxObserver(Note);
    platform::ShowError("Couldn't create game thread.");
    platform::SetMessageBoxObserver(nullptr);
    EXPECT_EQ(caption, "Error!");
    EXPECT_TRUE(owned);
    EXPECT_EQ(platform::TakeRecordedMessageBoxes(),
              std::vector<std::string>{"Couldn't create game thread."});
}

}  // namespace
