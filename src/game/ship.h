#pragma once
// The craft, one tick at a time: its flight, the belts' push, the ground, the landing gear,
// the landing, the shield and the three pictures of damage and loss. The game loop calls
// them in this order after the obstacles: UpdateShip, UpdateShield (while the craft is
// alive), UpdateHitFlash, UpdateBlowup (hull below 1, not swallowed), UpdateShrink (caught
// by a black hole).

// The craft can still be hit, pushed into harm or caught: it is alive and has not landed.
// Once landed it takes no more damage from anything, so the landing's score stands.
bool CraftInPlay();

// Moves, steers and draws the craft; lands it when it rests slowly enough on the ground.
void UpdateShip();

// Animates and draws the shield, and spends and refills its energy.
void UpdateShield();

// Shows the hit frame on both craft pictures for 50 ms after damage.
void UpdateHitFlash();

// The craft destroyed: one life less and the explosion picture, played once.
void UpdateBlowup();

// The craft caught by a black hole: one life less and the shrinking picture.
void UpdateShrink();
