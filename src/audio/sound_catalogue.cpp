/*
 * Makes, frees and sets the volume of the game's sounds, which live in three global structs
 * according to how long they last. The two effect tables pair a struct member with its file, and
 * the loading loops, the volume loops and the start-up check for missing files all walk them.
 * Sounds outside the tables are named one by one in each of those places. A load function fills
 * the OwnedSound members and registers the streamed music with the sound manager; its free
 * function assigns an empty struct, which deletes whatever is held.
 */
#include "audio/sound_catalogue.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "audio/sound_manager.h"
#include "platform/file_locations.h"
#include "platform/printable.h"

// Null until set from outside. CreateMusic and CreateEffect pass on the value it has at the moment
// of the call, so it has to be set before the first load.
platform::SoundDevice* directSound = nullptr;

RunSounds runSounds;
MenuSounds menuSounds;
LevelSounds levelSounds;

// These references are bound once to members of the global structs. Freeing assigns into those
// same structs and never replaces them, so the names stay valid across every load and free.
OwnedSound& loadingMusic = runSounds.loadingMusic;
OwnedSound& loadSound = runSounds.loadSound;
OwnedSound& titleMusic = menuSounds.titleMusic;
OwnedSound& creditsMusic = menuSounds.creditsMusic;
OwnedSound& sidebarSound = menuSounds.sidebarSound;
OwnedSound& buttonSound = menuSounds.buttonSound;
OwnedSound& clickSound = menuSounds.clickSound;
OwnedSound& miscSound = menuSounds.miscSound;
OwnedSound& levelMusic = levelSounds.levelMusic;
OwnedSound& winMusic = levelSounds.winMusic;
OwnedSound& loseMusic = levelSounds.loseMusic;
OwnedSound& pauseSound = levelSounds.pauseSound;
OwnedSound& activateShieldSound = levelSounds.activateShieldSound;
OwnedSound& hitSound = levelSounds.hitSound;
OwnedSound& shieldUpHitSound = levelSounds.shieldUpHitSound;
OwnedSound& radiationBeltSurgeSound = levelSounds.radiationBeltSurgeSound;
OwnedSound& superNovaExplosionSound = levelSounds.superNovaExplosionSound;
OwnedSound& explosion1Sound = levelSounds.explosion1Sound;
OwnedSound& explosion2Sound = levelSounds.explosion2Sound;
OwnedSound& explosion3Sound = levelSounds.explosion3Sound;
OwnedSound& blowupSound = levelSounds.blowupSound;
OwnedSound& openLandingGearSound = levelSounds.openLandingGearSound;
OwnedSound& blackHoleSuctionSound = levelSounds.blackHoleSuctionSound;
OwnedSound& bounceOnPlanetSound = levelSounds.bounceOnPlanetSound;
OwnedSound& boosterSound = levelSounds.boosterSound;
OwnedSound& powerupSound = levelSounds.powerupSound;
OwnedSound& photonShootSound = levelSounds.photonShootSound;
OwnedSound& photonHitSound = levelSounds.photonHitSound;
OwnedSound& gameOverMusic = levelSounds.gameOverMusic;
Shared<uint32_t>& bounceBaseFrequency = levelSounds.bounceBaseFrequency;

namespace {

// The sound is a pointer to member, not an address: a loop joins it to the struct with `.*`, and
// the table itself holds no sound.
template <typename Sounds>
struct EffectEntry {
    OwnedSound Sounds::*sound;
    const char* file;
};

// The level's static effects, in the order they are made.
const EffectEntry<LevelSounds> kLevelEffects[] = {
    {&LevelSounds::winMusic, "music\\Win.ogg"},
    {&LevelSounds::loseMusic, "music\\Lose.ogg"},
    {&LevelSounds::pauseSound, "sounds\\Pause.ogg"},
    {&LevelSounds::activateShieldSound, "sounds\\ActivateShield.ogg"},
    {&LevelSounds::hitSound, "sounds\\Hit.ogg"},
    {&LevelSounds::shieldUpHitSound, "sounds\\ShieldUpHit.ogg"},
    {&LevelSounds::radiationBeltSurgeSound, "sounds\\RadiationBeltSurge.ogg"},
    {&LevelSounds::superNovaExplosionSound, "sounds\\SuperNovaExplosion.ogg"},
    {&LevelSounds::explosion1Sound, "sounds\\Explosion1.ogg"},
    {&LevelSounds::explosion2Sound, "sounds\\Explosion2.ogg"},
    {&LevelSounds::explosion3Sound, "sounds\\Explosion3.ogg"},
    {&LevelSounds::blowupSound, "sounds\\Blowup.ogg"},
    {&LevelSounds::openLandingGearSound, "sounds\\OpenLandingGear.ogg"},
    {&LevelSounds::blackHoleSuctionSound, "sounds\\BlackHoleSuction.ogg"},
    {&LevelSounds::bounceOnPlanetSound, "sounds\\BounceOnPlanet.ogg"},
    {&LevelSounds::powerupSound, "sounds\\Powerup.ogg"},
    {&LevelSounds::photonShootSound, "sounds\\PhotonShoot.ogg"},
    {&LevelSounds::photonHitSound, "sounds\\PhotonHit.ogg"},
};

// A row here is enough to have an effect loaded, given its volume and counted in the missing-file
// check; freeing follows from the struct member.
const EffectEntry<MenuSounds> kMenuEffects[] = {
    {&MenuSounds::sidebarSound, "sounds\\Sidebar.ogg"},
    {&MenuSounds::buttonSound, "sounds\\Button.ogg"},
    {&MenuSounds::clickSound, "sounds\\Click.ogg"},
    {&MenuSounds::miscSound, "sounds\\Misc.ogg"},
};

// Used only by the missing-file check; LoadLevelSounds does not test its track number against it.
constexpr int kTracks = 9;

// Track 3 gives "music\\Tarsolan3.ogg". The fixed text takes 18 characters and an int at most 11,
// so with the terminator 32 bytes hold any value.
std::string TrackFile(int track) {
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "music\\Tarsolan%d.ogg", track);
    return fileName;
}

// Every sound file the game plays, by its designed name.
std::vector<std::string> EverySoundFile() {
    // The six files that are in neither table. With 4 menu effects, 18 level effects and 9 tracks
    // the list comes to 37.
    std::vector<std::string> files = {"music\\Loading.ogg", "sounds\\LoadSound.ogg",
                                      "music\\Title.ogg",   "music\\Credits.ogg",
                                      kBoosterSoundFile,    kGameOverMusicFile};
    for (const EffectEntry<MenuSounds>& entry : kMenuEffects) {
        files.emplace_back(entry.file);
    }
    for (const EffectEntry<LevelSounds>& entry : kLevelEffects) {
        files.emplace_back(entry.file);
    }
    for (int track = 1; track <= kTracks; ++track) {
        files.push_back(TrackFile(track));
    }
    return files;
}

// A missing sound is silent and says nothing when it is made; a data dir without its sounds
// (not installed, or the wrong TARSOLAN_DATA) is said once, as the run starts.
void SayWhatIsMissing() {
    const std::vector<std::string> files = EverySoundFile();
    int missing = 0;
    for (const std::string& file : files) {
        std::error_code error;
        // With the error_code overload a path that can't be examined yields false instead of
        // throwing, so it counts as missing.
        missing += !std::filesystem::exists(platform::GamePath(file), error);
    }
    if (missing > 0) {
        std::fprintf(stderr,
                     "tarsolan: %d of the %zu sound files are missing from %s (music/ and "
                     "sounds/); those sounds stay silent\n",
                     missing, files.size(), platform::Printable(platform::DataDir()).c_str());
    }
}

// Takes a plain pointer, so an OwnedSound converts on the way in; one not loaded yet, or already
// freed, arrives as null and is skipped.
void SetVolumeIfMade(OggSound* sound, int32_t volume) {
    if (sound != nullptr) {
        sound->SetVolume(volume);
    }
}

// No null test: both callers pass a sound they have just made with `new`.
void MuteIfSwitchedOff(OggSound* sound, bool soundOn) {
    if (!soundOn) {
        sound->SetVolume(platform::kVolumeMin);
    }
}

}  // namespace

// Looping is OggSound's default, so it isn't set here. The caller owns the result and decides
// whether to register it.
OggSound* CreateMusic(const char* fileName, bool soundOn) {
    auto* music = new OggSound(fileName, directSound, 0);
    MuteIfSwitchedOff(music, soundOn);
    return music;
}

OggSound* CreateEffect(const char* fileName, bool soundOn) {
    auto* effect = new OggSound(fileName, directSound, 1);
    effect->SetLooping(0);
    // Prepare only: the buffer is filled from sample 0 now, so that a later start needs no
    // decoding first.
    effect->Play(0, 1);
    MuteIfSwitchedOff(effect, soundOn);
    return effect;
}

void LoadRunSounds(bool soundOn) {
    SayWhatIsMissing();
    loadingMusic.Reset(CreateMusic("music\\Loading.ogg", soundOn));
    loadSound.Reset(CreateEffect("sounds\\LoadSound.ogg", soundOn));
    RegisterSound(loadingMusic);
}

void FreeRunSounds() {
    // Move assignment goes member by member, and each OwnedSound resets itself to null: a
    // registered sound is deleted through the sound manager, any other directly.
    runSounds = RunSounds{};
}

void LoadFrontEndSounds(bool soundOn) {
    titleMusic.Reset(CreateMusic("music\\Title.ogg", soundOn));
    creditsMusic.Reset(CreateMusic("music\\Credits.ogg", soundOn));
    RegisterSound(titleMusic);
    RegisterSound(creditsMusic);
    for (const EffectEntry<MenuSounds>& entry : kMenuEffects) {
        (menuSounds.*entry.sound).Reset(CreateEffect(entry.file, soundOn));
    }
}

void FreeFrontEndSounds() {
    menuSounds = MenuSounds{};
}

// Loading runs at normal priority: the audio thread is parked meanwhile and the game
// thread has the processor to itself.
bool LoadLevelSounds(int track, bool soundOn, bool (*stillWanted)()) {
    // Made before `stillWanted` is first asked, so even a load given up at once leaves the level
    // music behind for FreeLevelSounds.
    levelMusic.Reset(CreateMusic(TrackFile(track).c_str(), soundOn));
    for (const EffectEntry<LevelSounds>& entry : kLevelEffects) {
        if (!stillWanted()) {
            // Leaving here skips the registration and the bounce frequency below. The unregistered
            // music is still freed, since OwnedSound deletes what the manager doesn't know.
            return false;
        }
        (levelSounds.*entry.sound).Reset(CreateEffect(entry.file, soundOn));
    }
    uint32_t frequency = 0;
    // The loop has just made this sound, so the pointer can't be null here.
    bounceOnPlanetSound->GetFrequency(&frequency);
    bounceBaseFrequency = frequency;
    RegisterSound(levelMusic);
    return true;
}

void FreeLevelSounds() {
    levelSounds = LevelSounds{};
}

void StartTitleMusic() {
    // The pointer is read once, so the null test and both calls concern the same sound.
    OggSound* music = titleMusic;
    if (music != nullptr) {
        music->SetLooping(1);
        music->Play(0, 0);
    }
}

void StopSound(OggSound* sound) {
    if (sound != nullptr) {
        sound->Stop();
    }
}

// Reaches only the sounds that exist now. One made later starts from what CreateMusic or
// CreateEffect gives it, which depends on `soundOn` alone.
void SetMenuAndRunVolume(int32_t volume) {
    SetVolumeIfMade(titleMusic, volume);
    SetVolumeIfMade(creditsMusic, volume);
    for (const EffectEntry<MenuSounds>& entry : kMenuEffects) {
        SetVolumeIfMade(menuSounds.*entry.sound, volume);
    }
    SetVolumeIfMade(loadingMusic, volume);
    SetVolumeIfMade(loadSound, volume);
}

void SetLevelVolume(int32_t volume) {
    SetVolumeIfMade(levelMusic, volume);
    for (const EffectEntry<LevelSounds>& entry : kLevelEffects) {
        SetVolumeIfMade(levelSounds.*entry.sound, volume);
    }
    // Not in kLevelEffects because it is made apart from LoadLevelSounds, so it needs its own
    // line; until then it is null and skipped.
    SetVolumeIfMade(boosterSound, volume);
}
