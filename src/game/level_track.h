#pragma once
// Which of the nine music tracks a level plays.

// Any of 1 to 9 for a custom level; otherwise one allowed at the career level (7 and 8
// always, 1 and 2 from level 6, 3 and 4 from 14, 5 and 6 from 22, 9 from 30). Drawn with
// the game's random numbers until an allowed one comes up.
int ChooseLevelTrack(int custom, int level);
