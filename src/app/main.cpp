// The program: everything lives in the game library; this is only its entry.
#include "app/win_main.h"

int main() {
    return WinMain();
}
