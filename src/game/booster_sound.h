#pragma once
// The booster's roar, a looping sound that plays from its beginning while the booster is
// held. The key may come (or a replay's tick hold it) as the level's clean-up deletes the
// sound on the game thread; that happens under the back buffer's lock, so the sound is
// started and stopped under it too.

void StartBoosterSound();
void StopBoosterSound();
// The same, for a caller that holds the back buffer's lock already.
void StopBoosterSoundHeld();
