/*
 * Defines the one ShellFlags record that the program's threads share.
 */
#include "app/shell_flags.h"

ShellFlagsRecord ShellFlags;
