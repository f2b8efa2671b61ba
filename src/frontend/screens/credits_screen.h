#pragma once
// The credits (screen 5), over their own music and without the pointer. Any key leads back
// to the main menu and its music.

void DrawCredits();
