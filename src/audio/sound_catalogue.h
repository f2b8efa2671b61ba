#pragma once
// Every sound the game holds, by the name it is played under, and who loads it when.
// Background music streams and is registered with the sound manager; everything else is
// static and primed at creation, so an effect starts at once. With the sound switched off
// (`soundOn` false: the player's setting, passed in by whoever loads) the sounds are still
// made, at volume -10000.
#include <cstdint>

#include "audio/ogg_sound.h"
#include "audio/owned_sound.h"
#include "platform/shared_value.h"
#include "platform/sound_device.h"

// The sound device ("the DirectSound object"): made by the start-up, released last.
extern platform::SoundDevice* directSound;

// What lives for the whole run: made by the start-up (LoadRunSounds), freed at the
// shutdown (FreeRunSounds).
struct RunSounds {
    OwnedSound loadingMusic;
    OwnedSound loadSound;
};

// The menus': made by the front end as it starts (LoadFrontEndSounds on its thread) and
// freed as it ends (FreeFrontEndSounds).
struct MenuSounds {
    OwnedSound titleMusic;
    OwnedSound creditsMusic;
    OwnedSound sidebarSound;
    OwnedSound buttonSound;
    OwnedSound clickSound;
    OwnedSound miscSound;
};

// One level's: made by its set-up on the game thread while the other threads are parked
// (LoadLevelSounds; the booster at the set-up's end, the game-over music at the game over)
// and freed with the level (FreeLevelSounds), all at once.
struct LevelSounds {
    OwnedSound levelMusic;
    OwnedSound winMusic;
    OwnedSound loseMusic;
    OwnedSound pauseSound;
    OwnedSound activateShieldSound;
    OwnedSound hitSound;
    OwnedSound shieldUpHitSound;
    OwnedSound radiationBeltSurgeSound;
    OwnedSound superNovaExplosionSound;
    OwnedSound explosion1Sound;
    OwnedSound explosion2Sound;
    OwnedSound explosion3Sound;
    OwnedSound blowupSound;
    OwnedSound openLandingGearSound;
    OwnedSound blackHoleSuctionSound;
    OwnedSound bounceOnPlanetSound;
    OwnedSound boosterSound;
    OwnedSound powerupSound;
    OwnedSound photonShootSound;
    OwnedSound photonHitSound;
    OwnedSound gameOverMusic;
    // The bounce sound's frequency as created; the craft derives the bounce pitch from it.
    Shared<uint32_t> bounceBaseFrequency{0};
};

extern RunSounds runSounds;
extern MenuSounds menuSounds;
extern LevelSounds levelSounds;

// Each sound by the name it is played under, in the struct that owns it.
extern OwnedSound& loadingMusic;
extern OwnedSound& loadSound;
extern OwnedSound& titleMusic;
extern OwnedSound& creditsMusic;
extern OwnedSound& sidebarSound;
extern OwnedSound& buttonSound;
extern OwnedSound& clickSound;
extern OwnedSound& miscSound;
extern OwnedSound& levelMusic;
extern OwnedSound& winMusic;
extern OwnedSound& loseMusic;
extern OwnedSound& pauseSound;
extern OwnedSound& activateShieldSound;
extern OwnedSound& hitSound;
extern OwnedSound& shieldUpHitSound;
extern OwnedSound& radiationBeltSurgeSound;
extern OwnedSound& superNovaExplosionSound;
extern OwnedSound& explosion1Sound;
extern OwnedSound& explosion2Sound;
extern OwnedSound& explosion3Sound;
extern OwnedSound& blowupSound;
extern OwnedSound& openLandingGearSound;
extern OwnedSound& blackHoleSuctionSound;
extern OwnedSound& bounceOnPlanetSound;
extern OwnedSound& boosterSound;
extern OwnedSound& powerupSound;
extern OwnedSound& photonShootSound;
extern OwnedSound& photonHitSound;
extern OwnedSound& gameOverMusic;
extern Shared<uint32_t>& bounceBaseFrequency;

// The two level sounds made outside LoadLevelSounds: the booster (by the level set-up) and
// the game-over music (at game over).
constexpr char kBoosterSoundFile[] = "sounds\\Booster.ogg";
constexpr char kGameOverMusicFile[] = "music\\GameOver.ogg";

// A streaming sound, looping; muted when the sound is switched off. Not registered.
OggSound* CreateMusic(const char* fileName, bool soundOn);
// A static sound, not looping, primed at its start; muted when the sound is switched off.
OggSound* CreateEffect(const char* fileName, bool soundOn);

// The loading music (registered) and the load sound. First, when any of the game's sound
// files is missing from the data dir, one line on standard error says how many are and
// where they were looked for.
void LoadRunSounds(bool soundOn);
void FreeRunSounds();

// The title and credits music (registered) and the four menu effects.
void LoadFrontEndSounds(bool soundOn);
void FreeFrontEndSounds();

// The level's music, "music\\TarsolanN.ogg" for track N (1 to 9), and its 18 effects, and
// the bounce sound's frequency. Each effect is decoded whole, which on a busy machine
// takes a while: before each one `stillWanted` is asked, and once it says no the loading
// stops there, with false (what was made is freed with the rest by FreeLevelSounds).
bool LoadLevelSounds(int track, bool soundOn, bool (*stillWanted)());
// Every level sound that exists, the booster and the game-over music included.
void FreeLevelSounds();

// The menus' music from its beginning, looping.
void StartTitleMusic();

// Stops a sound that exists (one whose creation failed is null).
void StopSound(OggSound* sound);

// The volume (hundredths of a decibel, -10000 silent to 0 full) of the sounds of the menus
// and of the whole run: the title and credits music, the four menu effects, the loading
// music and the load sound.
void SetMenuAndRunVolume(int32_t volume);
// The same for every sound of the running level that exists: its music, its 18 effects
// and the booster. The game-over music is left as it is.
void SetLevelVolume(int32_t volume);
