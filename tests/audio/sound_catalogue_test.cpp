/*
 * Checks the generated sound files and the code that loads and frees them. One test opens each
 * catalogue file by itself and measures it; the others load the game's global sounds in sets, then
 * free them and look for pointers, list entries or file handles left behind. They share the
 * globals directSound and soundList, so each test has to leave both as it found them.
 */
#include "audio/sound_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "audio/test_ogg_files.h"
#include "platform/file_locations.h"

namespace {

// Every file the game names, as the game names it.
const char* const kCatalogue[] = {
    "music\\Loading.ogg",
    "sounds\\LoadSound.ogg",
    "music\\Title.ogg",
    "music\\Credits.ogg",
    "sounds\\Sidebar.ogg",
    "sounds\\Button.ogg",
    "sounds\\Click.ogg",
    "sounds\\Misc.ogg",
    "music\\Tarsolan1.ogg",
    "music\\Tarsolan2.ogg",
    "music\\Tarsolan3.ogg",
    "music\\Tarsolan4.ogg",
    "music\\Tarsolan5.ogg",
    "music\\Tarsolan6.ogg",
    "music\\Tarsolan7.ogg",
    "music\\Tarsolan8.ogg",
    "music\\Tarsolan9.ogg",
    "music\\Win.ogg",
    "music\\Lose.ogg",
    "sounds\\Pause.ogg",
    "sounds\\ActivateShield.ogg",
    "sounds\\Hit.ogg",
    "sounds\\ShieldUpHit.ogg",
    "sounds\\RadiationBeltSurge.ogg",
    "sounds\\SuperNovaExplosion.ogg",
    "sounds\\Explosion1.ogg",
    "sounds\\Explosion2.ogg",
    "sounds\\Explosion3.ogg",
    "sounds\\Blowup.ogg",
    "sounds\\OpenLandingGear.ogg",
    "sounds\\BlackHoleSuction.ogg",
    "sounds\\BounceOnPlanet.ogg",
    "sounds\\Booster.ogg",
    "sounds\\Powerup.ogg",
    "sounds\\PhotonShoot.ogg",
    "sounds\\PhotonHit.ogg",
    "music\\GameOver.ogg",
};

// Shortest and longest sensible lengths, in seconds, by kind of file.
struct LengthRange {
    double shortest;
    double longest;
};

// The order matters: the first match wins, so single names and the level tracks come before the
// general music prefix. "music\\Tarsolan3.ogg" gets 60 to 121 seconds, "music\\Title.ogg" falls
// through to 8 to 200, and "sounds\\Click.ogg" reaches the last line.
LengthRange SensibleLength(const std::string& name) {
    if (name == "music\\Credits.ogg") {
        return {80.0, 200.0};
    }
    if (name.rfind("music\\Tarsolan", 0) == 0) {
        return {60.0, 121.0};
    }
    if (name == "music\\Win.ogg" || name == "music\\Lose.ogg") {
        return {1.0, 5.0};
    }
    if (name == "music\\GameOver.ogg") {
        return {10.0, 14.0};
    }
    if (name.rfind("music\\", 0) == 0) {
        return {8.0, 200.0};
    }
    return {0.04, 3.1};
}

// Gives each test a sound device with the sound manager running on it, and takes both down in the
// opposite order.
class BuiltSounds : public testing::Test {
protected:
    void SetUp() override {
        if (!TARSOLAN_SOUNDS_BUILT) {
            GTEST_SKIP() << "the build was configured without generating the sounds";
        }
        directSound = platform::SoundDevice::CreateManual();
        InitSoundManager();
    }
    void TearDown() override {
        // TearDown runs even after SetUp has skipped the test, and then there is no device to
        // release.
        if (directSound != nullptr) {
            ShutdownSoundManager();
            directSound->Release();
            directSound = nullptr;
        }
    }
};

TEST_F(BuiltSounds, EveryFileOfTheCatalogueIsThereDecodesAndHasASensibleLength) {
    for (const char* name : kCatalogue) {
        const std::string path = platform::GamePath(name);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        OggSound sound(name, directSound, 0);
        ASSERT_TRUE(sound.Usable()) << name;
        // Divided as doubles, since whole numbers would turn effects under a second into 0: 4410
        // samples at 44100 a second are 0.1 seconds.
        const double seconds =
            static_cast<double>(sound.GetTotalSamples()) / static_cast<double>(sound.SampleRate());
        const LengthRange range = SensibleLength(name);
        EXPECT_GE(seconds, range.shortest) << name;
        EXPECT_LE(seconds, range.longest) << name;
        EXPECT_EQ(sound.SampleRate(), 44100) << name;
        EXPECT_EQ(sound.Play(0, 1), SOUND_OK) << name;
    }
}

// The 29 globals that hold the 37 files: the nine level tracks take turns in levelMusic, the other
// files have one global each. A new global sound has to be added here, or the leak checks below
// pass it by.
std::vector<OwnedSound*> AllLoaded() {
    return {&loadingMusic,
            &loadSound,
            &titleMusic,
            &creditsMusic,
            &sidebarSound,
            &buttonSound,
            &clickSound,
            &miscSound,
            &levelMusic,
            &winMusic,
            &loseMusic,
            &pauseSound,
            &activateShieldSound,
            &hitSound,
            &shieldUpHitSound,
            &radiationBeltSurgeSound,
            &superNovaExplosionSound,
            &explosion1Sound,
            &explosion2Sound,
            &explosion3Sound,
            &blowupSound,
            &openLandingGearSound,
            &blackHoleSuctionSound,
            &bounceOnPlanetSound,
            &powerupSound,
            &photonShootSound,
            &photonHitSound,
            &boosterSound,
            &gameOverMusic};
}

TEST_F(BuiltSounds, WithTheSoundOffEverySoundIsMadeMutedAndFreedAgain) {
    LoadRunSounds(false);
    LoadFrontEndSounds(false);
    LoadLevelSounds(7, false, [] { return true; });
    // Made by the level set-up and the game over; freed with the level's sounds.
    boosterSound.Reset(CreateEffect("sounds\\Booster.ogg", false));
    gameOverMusic.Reset(CreateEffect("music\\GameOver.ogg", false));
    for (OwnedSound* global : AllLoaded()) {
        OggSound* sound = *global;
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->Usable());
        int32_t volume = 0;
        sound->Buffer()->GetVolume(&volume);
        EXPECT_EQ(volume, platform::kVolumeMin);
        // Compares the two answers, so it fails both for an effect left unprimed and for streamed
        // music that was primed.
        EXPECT_EQ(sound->IsStatic(), sound->Primed()) << "effects are primed, music is not";
    }
    // The win, lose and game over pieces are loaded by now too, but are not in the list.
    EXPECT_EQ(soundList.size(), 4u) << "the loading, title, credits and level music";
    EXPECT_EQ(bounceBaseFrequency, 44100u);
    EXPECT_TRUE(levelMusic->IsStreaming());

    StartTitleMusic();
    EXPECT_TRUE(titleMusic->Playing());
    EXPECT_EQ(titleMusic->StartSample(), 0);

    FreeLevelSounds();
    FreeFrontEndSounds();
    FreeRunSounds();
    for (OwnedSound* global : AllLoaded()) {
        EXPECT_EQ(static_cast<OggSound*>(*global), nullptr);
    }
    EXPECT_TRUE(soundList.empty());
    // Goes through all nine level tracks as well, so the check does not depend on which one level
    // 7 plays.
    for (const char* name : kCatalogue) {
        EXPECT_EQ(OpenHandlesTo(platform::GamePath(name)), 0) << name << " is still open";
    }
}

// Music whose registration failed (no sound manager) is still freed with the rest: none
// of the level's files stays open.
TEST_F(BuiltSounds, LevelMusicNeverRegisteredIsFreedAllTheSame) {
    // TearDown shuts the manager down once more, so this test also relies on a second shutdown
    // doing no harm.
    ShutdownSoundManager();
    LoadLevelSounds(8, true, [] { return true; });
    ASSERT_TRUE(soundList.empty());
    // The music itself loaded well; it is only missing from the list, so freeing by way of the
    // list alone would leave it behind.
    ASSERT_TRUE(levelMusic->Usable());
    FreeLevelSounds();
    EXPECT_EQ(static_cast<OggSound*>(levelMusic), nullptr);
    for (int track = 1; track <= 9; ++track) {
        const std::string name = "music\\Tarsolan" + std::to_string(track) + ".ogg";
        EXPECT_EQ(OpenHandlesTo(platform::GamePath(name)), 0) << name;
    }
}

// A close while the level's sounds load: the loading stops before the next effect, and
// what was made is freed with the rest, no file left open.
TEST_F(BuiltSounds, LevelSoundsStopBeforeTheNextEffectOnceNoLongerWanted) {
    // Static, so that the lambda can count without a capture; set to 0 apart from that, because
    // the value outlives a repeated run of the test.
    static int asked;
    asked = 0;
    // Says yes to questions 1, 2 and 3 and no to the fourth, which comes before the fourth effect
    // is made.
    EXPECT_FALSE(LoadLevelSounds(3, true, [] { return ++asked <= 3; }));
    // Exactly 4: the first no ends the loading, and nothing asks again. The level music, made as
    // well, took no question of its own.
    EXPECT_EQ(asked, 4);
    EXPECT_NE(static_cast<OggSound*>(levelMusic), nullptr);
    EXPECT_NE(static_cast<OggSound*>(pauseSound), nullptr) << "the third effect";
    EXPECT_EQ(static_cast<OggSound*>(activateShieldSound), nullptr) << "the fourth";
    EXPECT_EQ(static_cast<OggSound*>(photonHitSound), nullptr) << "the last";
    // Has to cope with a half-loaded set, in which the later effects are still null.
    FreeLevelSounds();
    // The run and front-end sounds were not loaded here, so every global must be null, not just
    // the level's.
    for (OwnedSound* global : AllLoaded()) {
        EXPECT_EQ(static_cast<OggSound*>(*global), nullptr);
    }
    for (const char* name : kCatalogue) {
        EXPECT_EQ(OpenHandlesTo(platform::GamePath(name)), 0) << name << " is still open";
    }
}

}  // namespace
