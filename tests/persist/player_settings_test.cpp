#include "persist/player_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/records.h"
#include "platform/settings_store.h"

namespace {

using platform::SettingsStore;
using platform::SettingType;
using platform::SettingValue;

constexpr char kKey[] = "SOFTWARE\\Quillmoor\\Tarsolan\\1.0";

class PlayerSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(SettingsStore::FilePath());
        std::memset(Game.playerName, 0, sizeof Game.playerName);
    }
    void TearDown() override { std::filesystem::remove(SettingsStore::FilePath()); }

    static void Store(const char* name, SettingType type, const std::string& data) {
        ASSERT_TRUE(SettingsStore::Open(kKey)->Set(name, type, data));
    }
    static std::string Stored(const char* name) {
        SettingValue value;
        return SettingsStore::Open(kKey)->Query(name, &value) ? value.data : "<missing>";
    }
};

TEST_F(PlayerSettingsTest, FirstRunShowsTheReminderAndNamesThePlayer) {
    EXPECT_EQ(LoadPlayerSettings(), 1);
    EXPECT_STREQ(Game.playerName, "Player");
    EXPECT_EQ(Stored("ShowReminder"), "True");
}

TEST_F(PlayerSettingsTest, OnlyTheExactWordTrueShowsTheReminder) {
    struct Case {
        std::string stored;
        int shown;
    };
    const Case cases[] = {{"True", 1}, {"False", 0}, {"true", 0}, {"yes", 0}, {"", 0}};
    for (const Case& c : cases) {
        Store("ShowReminder", SettingType::kString, c.stored);
        EXPECT_EQ(LoadPlayerSettings(), c.shown) << c.stored;
    }
}

TEST_F(PlayerSettingsTest, HidingTheReminderSkipsItNextTime) {
    LoadPlayerSettings();
    HideReminder();
    EXPECT_EQ(Stored("ShowReminder"), "False");
    EXPECT_EQ(LoadPlayerSettings(), 0);
}

TEST_F(PlayerSettingsTest, AValueOfAnotherTypeCountsAsMissing) {
    Store("ShowReminder", SettingType::kDword, std::string("\0\0\0\0", 4));
    Store("PlayerName", SettingType::kDword, "Zed");
    EXPECT_EQ(LoadPlayerSettings(), 1);
    EXPECT_STREQ(Game.playerName, "Player");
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
        LoadPlayerSettings();
        EXPECT_STREQ(Game.playerName, c.name);
    }
}

TEST_F(PlayerSettingsTest, TheDefaultNameReplacesALongerOneWhole) {
    std::strcpy(Game.playerName, "Longername");
    LoadPlayerSettings();
    EXPECT_STREQ(Game.playerName, "Player");
    EXPECT_EQ(Game.playerName[7], '\0');
}

TEST_F(PlayerSettingsTest, TheSavedNameIsStoredWithoutItsNul) {
    std::strcpy(Game.playerName, "Quill");
    SavePlayerName();
    EXPECT_EQ(Stored("PlayerName"), "Quill");
    std::memset(Game.playerName, 0, sizeof Game.playerName);
    LoadPlayerSettings();
    EXPECT_STREQ(Game.playerName, "Quill");
}

}  // namespace
