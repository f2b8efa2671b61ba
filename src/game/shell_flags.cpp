/*
 * Holds the shared flags; stopping only clears run flags, without waiting.
 */
#include "game/shell_flags.h"

ShellFlagsRecord ShellFlags;

void StopWorkerThreads() {
    if (ShellFlags.gameRunning) {
        ShellFlags.gameRunning = 0;
    }
    if (ShellFlags.frontEndRunning) {
        ShellFlags.frontEndRunning = 0;
    }
}
