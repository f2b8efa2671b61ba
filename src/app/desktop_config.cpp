#include "app/desktop_config.h"

#include <cstdio>

#include "platform/printable.h"

namespace {

platform::DesktopSettings stored;  // as in the file
platform::DesktopSettings run;     // as this run uses them

}  // namespace

const platform::DesktopSettings& LoadRunSettings(const CommandLine& commandLine) {
    stored = platform::LoadDesktopSettings(platform::DesktopSettingsPath());
    run = WithOverrides(stored, commandLine);
    return run;
}

const platform::DesktopSettings& RunSettings() {
    return run;
}

void RememberWindowSettings(const platform::WindowSettings& now) {
    platform::WindowSettings& was = run.window;
    platform::WindowSettings& file = stored.window;
    const platform::WindowSettings before = file;
    if (now.fullscreen != was.fullscreen) {
        file.fullscreen = now.fullscreen;
    }
    if (now.width != was.width || now.height != was.height) {
        file.width = now.width;
        file.height = now.height;
    }
    was = now;
    if (file == before) {
        return;
    }
    const std::string path = platform::DesktopSettingsPath();
    if (path.empty()) {
        return;  // no user dir: nothing is saved, as the start said
    }
    if (!platform::SaveDesktopSettings(path, stored)) {
        std::fprintf(stderr, "%s: cannot be written; the change holds for this run only\n",
                     platform::Printable(path).c_str());
    }
}
