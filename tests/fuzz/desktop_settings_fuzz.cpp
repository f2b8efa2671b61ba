// tarsolan.ini as the player may have edited it. The settings read lie within what the
// window and the mixer take, and saved they read back the same. The reader names every line
// it cannot read on standard error: those lines go nowhere here, or a run's log would hold
// millions of them (a crash still leaves its input behind to be replayed).
#include <fcntl.h>
#include <unistd.h>

#include "fuzz_support.h"
#include "platform/desktop_settings.h"

namespace {

platform::DesktopSettings LoadQuietly(const std::string& path) {
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    platform::DesktopSettings settings = platform::LoadDesktopSettings(path);
    dup2(saved, STDERR_FILENO);
    close(nowhere);
    close(saved);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome();
    const std::string path = platform::DesktopSettingsPath();
    WriteFuzzFile(path, data, size);
    const platform::DesktopSettings read = LoadQuietly(path);
    const platform::WindowSettings& window = read.window;
    FUZZ_CHECK(window.width >= platform::kMinWindowWidth &&
               window.width <= platform::kMaxWindowSide);
    FUZZ_CHECK(window.height >= platform::kMinWindowHeight &&
               window.height <= platform::kMaxWindowSide);
    FUZZ_CHECK(read.volume >= 0 && read.volume <= 100);
    FUZZ_CHECK(platform::SaveDesktopSettings(path, read));
    FUZZ_CHECK(LoadQuietly(path) == read);
    return 0;
}
