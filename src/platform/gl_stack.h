#pragma once
// What OpenGL the system would load, told without loading it: a fingerprint of the GL
// libraries and drivers installed (their names, sizes and modification times) and of the
// graphics devices there are (the names of /dev/dri/* and /dev/nvidia*). A finding about
// the renderer made with one fingerprint holds until the fingerprint changes, as it does
// when a driver is installed, updated or removed, or a graphics card comes or goes.
#include <string>
#include <vector>

namespace platform {

// The library folders the dynamic loader searches: LD_LIBRARY_PATH's, /usr/local/lib,
// /usr/lib and /lib with their multiarch folders (x86_64-linux-gnu and the like), /usr/lib64.
std::vector<std::string> LibraryDirs();

// The fingerprint, 16 hex digits, of the GL libraries (libGL*, libEGL*, libOpenGL*,
// libgallium*, libnvidia-gl*) and the Mesa drivers (dri/) in these folders, and of the
// graphics devices in `devices` (dri/ and nvidia*, by name: their times change at boot).
std::string GlStackFingerprint(const std::vector<std::string>& dirs = LibraryDirs(),
                               const std::string& devices = "/dev");

}  // namespace platform
