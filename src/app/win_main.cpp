#include "app/win_main.h"

int WinMain() { return 0; }
