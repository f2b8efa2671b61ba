/*
 * Checks that named values, kept in one file and grouped by key, survive reopening, stay apart
 * between keys and outlast damage to the file. The fixture removes the file before and after each
 * test. Damage is written straight into the file and then read through Open and Query. Where the
 * file cannot be read at all, Query finds nothing, Set is refused and the file stays as it was.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_locations.h"
#include "support/standard_error.h"
#include "support/unreadable_files.h"

namespace {

using platform::SettingsStore;
using platform::SettingType;
using platform::SettingValue;

constexpr const char* kKey = "SOFTWARE\\Quillmoor\\Tarsolan\\1.0";

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(SettingsStore::FilePath()); }
    void TearDown() override { std::filesystem::remove(SettingsStore::FilePath()); }

    void WriteFile(const std::string& text) {
        std::ofstream(SettingsStore::FilePath(), std::ios::binary) << text;
    }
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithTheirTypeAndBytes) {
    auto store = SettingsStore::Open(kKey);
    ASSERT_NE(store, nullptr);
    SettingValue value;
    EXPECT_FALSE(store->Query("PlayerName", &value));
    ASSERT_TRUE(store->Set("PlayerName", SettingType::kString, "Ann = [x]\\"));
    ASSERT_TRUE(store->Set("ShowReminder", SettingType::kString, "False"));
    // The length is given since the text holds a zero byte. The line feed matters too: written
    // raw, it would end the value's line in the file.
    ASSERT_TRUE(store->Set("Odd", SettingType::kDword, std::string("\x01\x00\xFF\n", 4)));
    ASSERT_TRUE(store->Set("ShowReminder", SettingType::kString, "True"));

    // The first store is still open, so its values must be readable without closing it.
    // ShowReminder was set twice, and the later value must win.
    auto again = SettingsStore::Open(kKey);
    ASSERT_TRUE(again->Query("PlayerName", &value));
    EXPECT_EQ(value.type, SettingType::kString);
    EXPECT_EQ(value.data, "Ann = [x]\\");
    ASSERT_TRUE(again->Query("ShowReminder", &value));
    EXPECT_EQ(value.data, "True");
    ASSERT_TRUE(again->Query("Odd", &value));
    EXPECT_EQ(value.type, SettingType::kDword);
    EXPECT_EQ(value.data, std::string("\x01\x00\xFF\n", 4));
}

TEST_F(SettingsStoreTest, KeysKeepTheirOwnValues) {
    auto a = SettingsStore::Open(kKey);
    auto b = SettingsStore::Open("SOFTWARE\\Other");
    a->Set("PlayerName", SettingType::kString, "Ann");
    SettingValue value;
    EXPECT_FALSE(b->Query("PlayerName", &value));
    b->Set("PlayerName", SettingType::kString, "Bob");
    // b's write must keep the values of other keys in the file they share.
    ASSERT_TRUE(a->Query("PlayerName", &value));
    EXPECT_EQ(value.data, "Ann");
}

TEST_F(SettingsStoreTest, DamagedFilesReadAsMissingValues) {
    // The file writes a backslash as an escape, a backslash and two hex digits: 5c is 0x5C, the
    // backslash itself, so this line names the same key as kKey.
    const std::string key = std::string("[SOFTWARE\\5cQuillmoor\\5cTarsolan\\5c1.0]\n");
    struct Case {
        const char* name;
        std::string text;
        bool playerNameFound;
    };
    // A line counts if it stands under a key line, has a known type before the colon and has two
    // hex digits after a backslash; "A\4" is one digit short.
    const Case cases[] = {
        {"well formed", key + "PlayerName=sz:Ann\n", true},
        {"windows line ends", key + "PlayerName=sz:Ann\r\n", true},
        {"no key line", "PlayerName=sz:Ann\n", false},
        {"unknown type", key + "PlayerName=binary:Ann\n", false},
        {"no type", key + "PlayerName=Ann\n", false},
        {"bad escape", key + "PlayerName=sz:A\\zz\n", false},
        {"cut escape", key + "PlayerName=sz:A\\4\n", false},
        {"binary garbage", std::string("\x00\xFF\x13[\n=\x01:\n", 9), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good value follows the damaged text, so a bad line must not stop the reading of later
        // ones. In six of the nine cases the key line then stands twice, and the second must be
        // accepted.
        WriteFile(c.text + key + "ShowReminder=sz:False\n");
        auto store = SettingsStore::Open(kKey);
        SettingValue value;
        EXPECT_EQ(store->Query("PlayerName", &value), c.playerNameFound);
        if (c.playerNameFound) {
            EXPECT_EQ(value.data, "Ann");
        }
        ASSERT_TRUE(store->Query("ShowReminder", &value));
        EXPECT_EQ(value.data, "False");
    }
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeMadeIsRefused) {
    // Copied, because the setenv below may invalidate the pointer from getenv. The variable must
    // be set, as a string cannot be built from null.
    std::string saved = std::getenv("TARSOLAN_HOME");
    std::string blocker = saved + "/not-a-folder";
    std::ofstream(blocker) << "x";
    setenv("TARSOLAN_HOME", blocker.c_str(), 1);
    EXPECT_EQ(SettingsStore::Open(kKey), nullptr);
    setenv("TARSOLAN_HOME", saved.c_str(), 1);
    std::filesystem::remove(blocker);
}

// A file that cannot be read (before, a folder or a failing read ended the program at Play,
// and /dev/zero read until memory ran out) holds no values; a change is refused rather than
// written over it, since every value in it would be lost.
TEST_F(SettingsStoreTest, AFileThatCannotBeReadHoldsNoValuesAndIsNotWrittenOver) {
    const std::string path = SettingsStore::FilePath();
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path&);
    };
    std::vector<Case> cases;
    for (const UnreadableKind& kind : kUnreadableKinds) {
        cases.push_back({kind.what, kind.make});
    }
    // The name in it would read, but for the file's size.
    cases.push_back({"a file of 64 KB and a byte", [](const std::filesystem::path& p) {
                         const std::string values =
                             "[SOFTWARE\\5cQuillmoor\\5cTarsolan\\5c1.0]\nPlayerName=sz:Ann\n";
                         // The padding brings the file to 65537 bytes, 64 * 1024 + 1, whatever the
                         // length of the values.
                         std::ofstream(p) << values << std::string(65537 - values.size(), '#');
                     }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(path);
        c.make(path);
        const auto kind = std::filesystem::symlink_status(path).type();
        const auto size =
            kind == std::filesystem::file_type::regular ? std::filesystem::file_size(path) : 0;
        auto store = SettingsStore::Open(kKey);
        ASSERT_NE(store, nullptr);
        SettingValue value;
        const std::string said = ErrorOutput([&] {
            EXPECT_FALSE(store->Query("PlayerName", &value));
            EXPECT_FALSE(store->Set("ShowReminder", SettingType::kString, "True"));
        });
        // rfind from position 0 can match just at the start, so the message must open the output.
        // Open ran outside the capture, so the message has to come from Query or Set.
        EXPECT_EQ(said.rfind(path + ": cannot be read (", 0), 0u) << said;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
        if (kind == std::filesystem::file_type::regular) {
            EXPECT_EQ(std::filesystem::file_size(path), size);
        }
    }
    std::filesystem::remove_all(path);
}

}  // namespace
