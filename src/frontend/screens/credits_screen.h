#pragma once
// The credits (screen 5): 42 lines rising from the bottom edge a pixel every 40 ms over
// their own music, without the pointer; once they are gone the music fades out and the
// main menu comes back with its own. Any key leads back at once.

void DrawCredits();
