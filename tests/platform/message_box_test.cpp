#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, TheTextGoesToStandardErrorAndTheRecord) {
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

}  // namespace
