#pragma once
// A check box is a button without a label whose idle picture says whether it is ticked:
// "CHECKBOX_NORMAL2" ticked, "CHECKBOX_NORMAL" not; pressed it shows "CHECKBOX_DOWN".
#include "frontend/widgets/gui_button.h"

bool IsTicked(const GUIButton& box);
void SetTicked(GUIButton& box, bool ticked);
// A box that is not plainly unticked becomes unticked.
void ToggleTick(GUIButton& box);
