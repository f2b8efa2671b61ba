// Every piece of music and every effect the game loads, each rendered by one function.
#pragma once

#include "sound.h"

namespace soundgen {

// The level tracks' tempi in beats a minute, by track number (1 to 9; 7 and 8 are the first
// planet's, and each later pair a planet's, faster than the one before).
inline constexpr float kLevelTrackBpm[10] = {0, 122, 126, 130, 134, 138, 142, 114, 118, 150};

// Music that loops (stereo, the end joining the start).
Sound TitleMusic();
Sound LoadingMusic();
Sound CreditsMusic();
Sound RenderLevelTrack(int track);  // 1 to 9
template <int Track>
Sound LevelMusic() {
    return RenderLevelTrack(Track);
}

// Music played once.
Sound WinJingle();
Sound LoseJingle();
Sound GameOverMusic();

// The front end's and the run's effects.
Sound LoadSoundEffect();
Sound SidebarEffect();
Sound ButtonEffect();
Sound ClickEffect();
Sound MiscEffect();

// The level's effects.
Sound PauseEffect();
Sound ActivateShieldEffect();
Sound HitEffect();
Sound ShieldUpHitEffect();
Sound RadiationBeltSurgeEffect();
Sound SuperNovaExplosionEffect();
Sound Explosion1Effect();
Sound Explosion2Effect();
Sound Explosion3Effect();
Sound BlowupEffect();
Sound OpenLandingGearEffect();
Sound BlackHoleSuctionEffect();
Sound BounceOnPlanetEffect();
Sound BoosterEffect();
Sound PowerupEffect();
Sound PhotonShootEffect();
Sound PhotonHitEffect();

}  // namespace soundgen
