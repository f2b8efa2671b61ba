/*
 * Builds make-believe library and device folders and checks that the fingerprint of the GL stack
 * moves when a GL library, driver or graphics device in them changes, and stays put when other
 * entries appear. The prints are compared with each other, not with a fixed value, so the way they
 * are computed may change. The last test asks for the real list of library folders.
 */
#include "platform/gl_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/scratch_dirs.h"

namespace {

namespace fs = std::filesystem;

// A fingerprint changes with the GL libraries and drivers of its folders, and with nothing
// else in them.
TEST(GlStack, TheFingerprintFollowsTheGlLibrariesAndDriversAlone) {
    ScratchDirs scratch("gl_stack");
    const fs::path dir = scratch.Root() / "lib";
    fs::create_directories(dir / "dri");
    std::ofstream(dir / "libGL.so.1") << "mesa";
    std::ofstream(dir / "dri" / "swrast_dri.so") << "llvmpipe";
    const std::vector<std::string> dirs{dir.string()};
    const std::string first = platform::GlStackFingerprint(dirs);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(platform::GlStackFingerprint(dirs), first) << "the same stack, the same print";

    std::ofstream(dir / "libvorbis.so.0") << "not GL";
    fs::create_directories(dir / "other");
    EXPECT_EQ(platform::GlStackFingerprint(dirs), first) << "other libraries do not count";

    struct Change {
        const char* what;
        fs::path file;
        const char* content;
    };
    const Change changes[] = {
        {"a vendor library added", dir / "libGLX_nvidia.so.0", "nvidia"},
        {"a library rewritten", dir / "libGL.so.1", "mesa 2"},
        {"a driver added", dir / "dri" / "radeonsi_dri.so", "radeon"},
        {"an EGL library added", dir / "libEGL_mesa.so.0", "egl"},
    };
    // Moves on with each change, since the changes pile up in the same folders: each print must
    // differ from the one just before it, not only from the first.
    std::string before = first;
    for (const Change& c : changes) {
        // Opening truncates a file that exists: libGL.so.1 goes from the 4 bytes of "mesa" to 6,
        // so its size changes as well as its content.
        std::ofstream(c.file) << c.content;
        const std::string now = platform::GlStackFingerprint(dirs);
        EXPECT_NE(now, before) << c.what;
        before = now;
    }
    fs::remove(dir / "dri" / "radeonsi_dri.so");
    EXPECT_NE(platform::GlStackFingerprint(dirs), before) << "a driver removed";
    EXPECT_NE(platform::GlStackFingerprint({}), first) << "no folders, no libraries";
}

// A graphics card that comes or goes changes the fingerprint, though no library changes.
TEST(GlStack, TheFingerprintFollowsTheGraphicsDevices) {
    ScratchDirs scratch("gl_devices");
    const fs::path dev = scratch.Root() / "dev";
    fs::create_directories(dev / "dri");
    std::ofstream(dev / "null") << "";
    // Left empty, so that only the device folder can move the print.
    const std::vector<std::string> dirs;
    const std::string none = platform::GlStackFingerprint(dirs, dev.string());
    std::ofstream(dev / "tty0") << "";
    EXPECT_EQ(platform::GlStackFingerprint(dirs, dev.string()), none) << "other devices do not count";
    std::ofstream(dev / "dri" / "renderD128") << "";
    const std::string mesaCard = platform::GlStackFingerprint(dirs, dev.string());
    EXPECT_NE(mesaCard, none);
    // This one lies in the device folder itself, not under dri, so both places have to be looked
    // at.
    std::ofstream(dev / "nvidia0") << "";
    EXPECT_NE(platform::GlStackFingerprint(dirs, dev.string()), mesaCard);
}

TEST(GlStack, TheLibraryFoldersIncludeTheSystemsOwn) {
    const std::vector<std::string> dirs = platform::LibraryDirs();
    for (const char* dir : {"/usr/lib", "/usr/local/lib", "/usr/lib64"}) {
        EXPECT_NE(std::find(dirs.begin(), dirs.end(), dir), dirs.end()) << dir;
    }
}

}  // namespace
