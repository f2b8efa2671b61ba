#pragma once
// Every sound the game holds, by the name it is played under, and who loads it when.
// Background music streams and is registered with the sound manager; everything else is
// static and primed at creation, so an effect starts at once. With the sound switched off
// (`soundOn` false: the player's setting, passed in by whoever loads) the sounds are still
// made, at volume -10000.
#include <cstdint>

#include "audio/ogg_sound.h"
#include "platform/shared_value.h"
#include "platform/sound_device.h"

// The sound device ("the DirectSound object"): made by the start-up, released last.
extern platform::SoundDevice* directSound;

// The whole run's (LoadRunSounds / FreeRunSounds, from the start-up and shutdown).
extern Shared<OggSound*> loadingMusic;
extern Shared<OggSound*> loadSound;

// The front end's (LoadFrontEndSounds / FreeFrontEndSounds, on the front-end thread).
extern Shared<OggSound*> titleMusic;
extern Shared<OggSound*> creditsMusic;
extern Shared<OggSound*> sidebarSound;
extern Shared<OggSound*> buttonSound;
extern Shared<OggSound*> clickSound;
extern Shared<OggSound*> miscSound;

// One level's (LoadLevelSounds / FreeLevelSounds; the booster by the level set-up, the
// game-over music at game over, both freed with the rest).
extern Shared<OggSound*> levelMusic;
extern Shared<OggSound*> winMusic;
extern Shared<OggSound*> loseMusic;
extern Shared<OggSound*> pauseSound;
extern Shared<OggSound*> activateShieldSound;
extern Shared<OggSound*> hitSound;
extern Shared<OggSound*> shieldUpHitSound;
extern Shared<OggSound*> radiationBeltSurgeSound;
extern Shared<OggSound*> superNovaExplosionSound;
extern Shared<OggSound*> explosion1Sound;
extern Shared<OggSound*> explosion2Sound;
extern Shared<OggSound*> explosion3Sound;
extern Shared<OggSound*> blowupSound;
extern Shared<OggSound*> openLandingGearSound;
extern Shared<OggSound*> blackHoleSuctionSound;
extern Shared<OggSound*> bounceOnPlanetSound;
extern Shared<OggSound*> boosterSound;
extern Shared<OggSound*> powerupSound;
extern Shared<OggSound*> photonShootSound;
extern Shared<OggSound*> photonHitSound;
extern Shared<OggSound*> gameOverMusic;

// The bounce sound's frequency as created; the craft derives the bounce pitch from it.
extern Shared<uint32_t> bounceBaseFrequency;

// A streaming sound, looping; muted when the sound is switched off. Not registered.
OggSound* CreateMusic(const char* fileName, bool soundOn);
// A static sound, not looping, primed at its start; muted when the sound is switched off.
OggSound* CreateEffect(const char* fileName, bool soundOn);

// The loading music (registered) and the load sound.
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
