/*
 * Holds the game's shared sound pointers and creates, frees and adjusts them in groups: the whole
 * run, the front end and one level. Two tables pair effect pointers with their files, and the same
 * table drives a group's loading, freeing and volume, so an effect added there is covered by all
 * three. Streaming music is registered with the sound manager and is therefore freed by a
 * different path than the static effects. A load overwrites its pointers without freeing what they
 * held, so the matching free must run before that group is loaded again.
 */
#include "audio/sound_catalogue.h"

#include <cstdio>

#include "audio/sound_manager.h"

platform::SoundDevice* directSound = nullptr;

Shared<OggSound*> loadingMusic{nullptr};
Shared<OggSound*> loadSound{nullptr};

Shared<OggSound*> titleMusic{nullptr};
Shared<OggSound*> creditsMusic{nullptr};
Shared<OggSound*> sidebarSound{nullptr};
Shared<OggSound*> buttonSound{nullptr};
Shared<OggSound*> clickSound{nullptr};
Shared<OggSound*> miscSound{nullptr};

Shared<OggSound*> levelMusic{nullptr};
Shared<OggSound*> winMusic{nullptr};
Shared<OggSound*> loseMusic{nullptr};
Shared<OggSound*> pauseSound{nullptr};
Shared<OggSound*> activateShieldSound{nullptr};
Shared<OggSound*> hitSound{nullptr};
Shared<OggSound*> shieldUpHitSound{nullptr};
Shared<OggSound*> radiationBeltSurgeSound{nullptr};
Shared<OggSound*> superNovaExplosionSound{nullptr};
Shared<OggSound*> explosion1Sound{nullptr};
Shared<OggSound*> explosion2Sound{nullptr};
Shared<OggSound*> explosion3Sound{nullptr};
Shared<OggSound*> blowupSound{nullptr};
Shared<OggSound*> openLandingGearSound{nullptr};
Shared<OggSound*> blackHoleSuctionSound{nullptr};
Shared<OggSound*> bounceOnPlanetSound{nullptr};
Shared<OggSound*> boosterSound{nullptr};
Shared<OggSound*> powerupSound{nullptr};
Shared<OggSound*> photonShootSound{nullptr};
Shared<OggSound*> photonHitSound{nullptr};
Shared<OggSound*> gameOverMusic{nullptr};

Shared<uint32_t> bounceBaseFrequency{0};

namespace {

// Points at the shared variable rather than at a sound, because the tables are built while the
// variables are still null and one entry must serve to fill, read and clear them.
struct EffectEntry {
    Shared<OggSound*>* sound;
    const char* file;
};

// The level's static effects, in the order they are made.
const EffectEntry kLevelEffects[] = {
    {&winMusic, "music\\Win.ogg"},
    {&loseMusic, "music\\Lose.ogg"},
    {&pauseSound, "sounds\\Pause.ogg"},
    {&activateShieldSound, "sounds\\ActivateShield.ogg"},
    {&hitSound, "sounds\\Hit.ogg"},
    {&shieldUpHitSound, "sounds\\ShieldUpHit.ogg"},
    {&radiationBeltSurgeSound, "sounds\\RadiationBeltSurge.ogg"},
    {&superNovaExplosionSound, "sounds\\SuperNovaExplosion.ogg"},
    {&explosion1Sound, "sounds\\Explosion1.ogg"},
    {&explosion2Sound, "sounds\\Explosion2.ogg"},
    {&explosion3Sound, "sounds\\Explosion3.ogg"},
    {&blowupSound, "sounds\\Blowup.ogg"},
    {&openLandingGearSound, "sounds\\OpenLandingGear.ogg"},
    {&blackHoleSuctionSound, "sounds\\BlackHoleSuction.ogg"},
    {&bounceOnPlanetSound, "sounds\\BounceOnPlanet.ogg"},
    {&powerupSound, "sounds\\Powerup.ogg"},
    {&photonShootSound, "sounds\\PhotonShoot.ogg"},
    {&photonHitSound, "sounds\\PhotonHit.ogg"},
};

const EffectEntry kFrontEndEffects[] = {
    {&sidebarSound, "sounds\\Sidebar.ogg"},
    {&buttonSound, "sounds\\Button.ogg"},
    {&clickSound, "sounds\\Click.ogg"},
    {&miscSound, "sounds\\Misc.ogg"},
};

// The pointer arrives by value, so the null test and the call use the same reading of the shared
// variable.
void SetVolumeIfMade(OggSound* sound, int32_t volume) {
    if (sound != nullptr) {
        sound->SetVolume(volume);
    }
}

void MuteIfSwitchedOff(OggSound* sound, bool soundOn) {
    if (!soundOn) {
        sound->SetVolume(platform::kVolumeMin);
    }
}

// The variable is emptied before the object is destroyed, so whoever reads it afterwards finds
// null. Freeing twice, or freeing a sound never made, deletes null, which does nothing.
void DeleteSound(Shared<OggSound*>& sound) {
    delete sound.exchange(nullptr);
}

void DeleteMusic(Shared<OggSound*>& music) {
    OggSound* sound = music.exchange(nullptr);
    // Music can be unregistered here when LoadLevelSounds stopped early, since it registers
    // levelMusic only at its end.
    if (sound != nullptr && !DeleteRegisteredSound(sound)) {
        delete sound;  // never registered (or the manager is gone): still ours to free
    }
}

}  // namespace

OggSound* CreateMusic(const char* fileName, bool soundOn) {
    auto* music = new OggSound(fileName, directSound, 0);
    MuteIfSwitchedOff(music, soundOn);
    return music;
}

// The result is never null: a file that cannot be opened still gives an object, only a silent one.
OggSound* CreateEffect(const char* fileName, bool soundOn) {
    auto* effect = new OggSound(fileName, directSound, 1);
    // Sounds start out looping, so this comes before the priming: Decode then ends the piece when
    // the decoder runs dry instead of starting the file over.
    effect->SetLooping(0);
    effect->Play(0, 1);
    MuteIfSwitchedOff(effect, soundOn);
    return effect;
}

void LoadRunSounds(bool soundOn) {
    loadingMusic = CreateMusic("music\\Loading.ogg", soundOn);
    loadSound = CreateEffect("sounds\\LoadSound.ogg", soundOn);
    RegisterSound(loadingMusic);
}

void FreeRunSounds() {
    DeleteMusic(loadingMusic);
    DeleteSound(loadSound);
}

void LoadFrontEndSounds(bool soundOn) {
    titleMusic = CreateMusic("music\\Title.ogg", soundOn);
    creditsMusic = CreateMusic("music\\Credits.ogg", soundOn);
    RegisterSound(titleMusic);
    RegisterSound(creditsMusic);
    for (const EffectEntry& entry : kFrontEndEffects) {
        *entry.sound = CreateEffect(entry.file, soundOn);
    }
}

void FreeFrontEndSounds() {
    DeleteMusic(titleMusic);
    DeleteMusic(creditsMusic);
    for (const EffectEntry& entry : kFrontEndEffects) {
        DeleteSound(*entry.sound);
    }
}

// Loading runs at normal priority: the audio thread is parked meanwhile and the game
// thread has the processor to itself.
bool LoadLevelSounds(int track, bool soundOn, bool (*stillWanted)()) {
    char fileName[32];
    // The longest int takes 11 characters, giving 29 with the rest of the name plus the
    // terminator, so 32 bytes hold any track.
    std::snprintf(fileName, sizeof fileName, "music\\Tarsolan%d.ogg", track);
    levelMusic = CreateMusic(fileName, soundOn);
    for (const EffectEntry& entry : kLevelEffects) {
        // The music is already made when this is first asked. A refusal before the fifth effect
        // leaves the first four made, and FreeLevelSounds must still be called for them.
        if (!stillWanted()) {
            return false;
        }
        *entry.sound = CreateEffect(entry.file, soundOn);
    }
    // Reached only once the whole table is made, so bounceOnPlanetSound is set. The zero is what
    // gets stored if the call delivers no frequency.
    uint32_t frequency = 0;
    bounceOnPlanetSound->GetFrequency(&frequency);
    bounceBaseFrequency = frequency;
    RegisterSound(levelMusic);
    return true;
}

// Also fits a level whose loading stopped halfway, as null entries are passed over.
void FreeLevelSounds() {
    DeleteMusic(levelMusic);
    for (const EffectEntry& entry : kLevelEffects) {
        DeleteSound(*entry.sound);
    }
    DeleteSound(boosterSound);
    DeleteSound(gameOverMusic);
}

void StartTitleMusic() {
    // Read once, so the test and both calls work on the same sound even if the shared variable is
    // cleared meanwhile.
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

void SetMenuAndRunVolume(int32_t volume) {
    SetVolumeIfMade(titleMusic, volume);
    SetVolumeIfMade(creditsMusic, volume);
    for (const EffectEntry& entry : kFrontEndEffects) {
        SetVolumeIfMade(*entry.sound, volume);
    }
    SetVolumeIfMade(loadingMusic, volume);
    SetVolumeIfMade(loadSound, volume);
}

void SetLevelVolume(int32_t volume) {
    SetVolumeIfMade(levelMusic, volume);
    for (const EffectEntry& entry : kLevelEffects) {
        SetVolumeIfMade(*entry.sound, volume);
    }
    SetVolumeIfMade(boosterSound, volume);
}
