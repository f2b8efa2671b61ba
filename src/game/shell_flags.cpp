/*
 * Holds the one set of flags the threads share.
 */
#include "game/shell_flags.h"

ShellFlagsRecord ShellFlags;
