// Every piece of music and every effect the game loads, each rendered by one function.
#pragma once

#include "sound.h"

namespace soundgen {

// Music that loops (stereo, the end joining the start).
Sound TitleMusic();
Sound LoadingMusic();
Sound CreditsMusic();
Sound LevelMusic1();
Sound LevelMusic2();
Sound LevelMusic3();
Sound LevelMusic4();
Sound LevelMusic5();
Sound LevelMusic6();
Sound LevelMusic7();
Sound LevelMusic8();
Sound LevelMusic9();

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
