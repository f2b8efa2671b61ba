#pragma once
// The end of a pause (Esc, or the pause screen's resume): the level goes on as if the
// pause had not been.

// Everything timed moves forward by the pause's length (now minus LevelState.pauseTick):
// the supernovas, the powerups, the level clock and the outcome's five seconds.
void ResumeFromPause();
