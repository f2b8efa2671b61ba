#pragma once
// The end of a level on the game thread: the result screen after a landing, and the
// game-over picture after the last life, with the hand-over to the high-score table.

// Clears the back buffer, explains the level's score and presents it. The game loop calls
// it every tick while the result screen is up and no key has been pressed.
void DrawResultScreen();

// No life left: the game-over picture takes the screen and its music starts.
void StartGameOver();

// One tick of the game over: the picture; after 12 s the score goes to the high-score table
// (unless a cheat was used), the high-score screen and the title music follow and the game
// thread's loop ends.
void UpdateGameOver();
