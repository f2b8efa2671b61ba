#pragma once
// Where the game's files live on Linux. The game names its files as designed
// ("music\\Loading.ogg", "options.dat", "hs.dat", "C:\\zotqe.dat", the Windows directory
// followed by "\\hbrk.dat"); this is the one place that knows the mapping.
#include <string>
#include <string_view>

namespace platform {

// The player's own files: $TARSOLAN_HOME, else $XDG_DATA_HOME/tarsolan, else
// ~/.local/share/tarsolan, with the home directory from $HOME or, without it, from the
// password database. Empty when there is no home directory at all: nothing is then saved
// (rather than into whatever folder the game was started from), and the first call says so
// on standard error.
std::string UserDir();
// The read-only music and sounds: $TARSOLAN_DATA, else the installed data dir beside the
// executable's folder (below), else the folder of the executable.
std::string DataDir();
// The data dir of a program installed in `exeDir`, when that dir exists: <prefix>/bin
// has <prefix>/share/tarsolan, and <prefix>/games, where Debian puts games, has
// <prefix>/share/games/tarsolan. Empty for any other folder (a build tree).
std::string InstalledDataDir(const std::string& exeDir);
// What the game takes for the Windows directory (a designed name, mapped like the rest).
std::string WindowsDirectory();

// The Linux path of a designed name: music\ and sounds\ in the data dir; "C:\..." under
// <user dir>/drive_c; the Windows directory under <user dir>/windows; any other name in
// the user dir. Backslashes become slashes. Empty for a file of the user dir when there is
// none.
std::string GamePath(std::string_view designed);

// Makes the folder a file will go into (and its parents). False if it cannot.
bool MakeParentDirs(const std::string& path);

// A file with no write permission at all: the read-only file of the game's home system,
// which the game neither opens for writing nor replaces (even for a user who could).
// False for a missing file.
bool IsReadOnly(const std::string& path);

}  // namespace platform
