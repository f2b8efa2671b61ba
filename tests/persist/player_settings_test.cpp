/*
 * Checks how the reminder flag and the player's name pass between the game's settings calls and
 * the settings store. Tests seed the store directly through Store, run the load, save or hide
 * calls, and look at the result in the caller's name buffer or through Stored. The store's file is
 * removed before and after each test, so every test starts with no settings, while values do last
 * from one load to the next within a test.
 */
#include "persist/player_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace {

using platform::SettingsStore;
using platform::SettingType;
using platform::SettingValue;

// Must be the same key the settings calls open, because Store and Stored go straight to the store
// without them.
constexpr char kKey[] = "SOFTWARE\\Quillmoor\\Tarsolan\\1.0";

class PlayerSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(SettingsStore::FilePath());
        std::memset(playerName, 0, sizeof playerName);
    }
    void TearDown() override { std::filesystem::remove(SettingsStore::FilePath()); }

    static void Store(const char* name, SettingType type, const std::string& data) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(SettingsStore::Open(kKey)->Set(name, type, data));
    }
    static std::string Stored(const char* name) {
        SettingValue value;
        // The marker keeps an absent value apart from one stored as an empty string.
        return SettingsStore::Open(kKey)->Query(name, &value) ? value.data : "<missing>";
    }

    char playerName[kPlayerNameLength + 1];
};

TEST_F(PlayerSettingsTest, FirstRunShowsTheReminderAndNamesThePlayer) {
    EXPECT_EQ(LoadPlayerSettings(playerName), 1);
    EXPECT_STREQ(playerName, "Player");
    EXPECT_EQ(Stored("ShowReminder"), "True");
}

TEST_F(PlayerSettingsTest, OnlyTheExactWordTrueShowsTheReminder) {
    struct Case {
        std::string stored;
        int shown;
    };
    // The empty string counts as a stored value that is not "True", so it hides the reminder; only
    // an absent value brings the default.
    const Case cases[] = {{"True", 1}, {"False", 0}, {"true", 0}, {"yes", 0}, {"", 0}};
    for (const Case& c : cases) {
        Store("ShowReminder", SettingType::kString, c.stored);
        EXPECT_EQ(LoadPlayerSettings(playerName), c.shown) << c.stored;
    }
}

TEST_F(PlayerSettingsTest, HidingTheReminderSkipsItNextTime) {
    LoadPlayerSettings(playerName);
    HideReminder();
    EXPECT_EQ(Stored("ShowReminder"), "False");
    EXPECT_EQ(LoadPlayerSettings(playerName), 0);
}

TEST_F(PlayerSettingsTest, AValueOfAnotherTypeCountsAsMissing) {
    Store("ShowReminder", SettingType::kDword, std::string("\0\0\0\0", 4));
    // Were the type ignored, the name would come back as "Zed".
    Store("PlayerName", SettingType::kDword, "Zed");
    EXPECT_EQ(LoadPlayerSettings(playerName), 1);
    EXPECT_STREQ(playerName, "Player");
    EXPECT_EQ(Stored("ShowReminder"), "True");
}

TEST_F(PlayerSettingsTest, TheStoredNameIsReadToTenCharacters) {
    struct Case {
        std::string stored;
        const char* name;
    };
    const Case cases[] = {
        {"Abcdefghijklmn", "Abcdefghij"},
        {"Ann", "Ann"},
        {std::string("Bo\0b", 4), "Bo"},  // a NUL in the data ends the name
    };
    for (const Case& c : cases) {
        Store("PlayerName", SettingType::kString, c.stored);
        LoadPlayerSettings(playerName);
        // The buffer is not cleared between cases, so "Ann" read after "Abcdefghij" also shows
        // that the load ends the name itself.
        EXPECT_STREQ(playerName, c.name);
    }
}

TEST_F(PlayerSettingsTest, TheDefaultNameReplacesALongerOneWhole) {
    std::strcpy(playerName, "Longername");
    LoadPlayerSettings(playerName);
    EXPECT_STREQ(playerName, "Player");
    // "Player" and its NUL fill bytes 0 to 6. Byte 7 held the 'a' of "Longername", which a string
    // comparison would not notice.
    EXPECT_EQ(playerName[7], '\0');
}

TEST_F(PlayerSettingsTest, TheSavedNameIsStoredWithoutItsNul) {
    std::strcpy(playerName, "Quill");
    SavePlayerName(playerName);
    // Stored returns the data at its full length, so a NUL saved with the name would make six
    // characters and fail here.
    EXPECT_EQ(Stored("PlayerName"), "Quill");
    std::memset(playerName, 0, sizeof playerName);
    LoadPlayerSettings(playerName);
    EXPECT_STREQ(playerName, "Quill");
}

TEST_F(PlayerSettingsTest, AnyPrintableNameComesBackWholeAndLeavesTheReminderSettingBe) {
    std::vector<std::string> names = {"a=b [c];#", "[Tarsolan]", "]x[",       "=sz:True",  "\\5c\\",
                                      "Name=sz:Q", " spaced  ",  "#;comment", "\"quoted\""};
    std::string printable;
    // Runs over the 95 characters from space to '~', which the next loop cuts into pieces no
    // longer than a name may be.
    for (char c = ' '; c <= '~'; ++c) {
        printable += c;
    }
    for (size_t i = 0; i < printable.size(); i += kPlayerNameLength) {
        names.push_back(printable.substr(i, kPlayerNameLength));
    }
    for (const std::string& name : names) {
        LoadPlayerSettings(playerName);
        HideReminder();
        SavePlayerName(name.c_str());
        std::memset(playerName, 0, sizeof playerName);
        // The 0 shows that writing the name left the hidden reminder hidden.
        EXPECT_EQ(LoadPlayerSettings(playerName), 0) << name;
        EXPECT_EQ(std::string(playerName), name);
        EXPECT_EQ(Stored("ShowReminder"), "False") << name;
    }
}

}  // namespace
