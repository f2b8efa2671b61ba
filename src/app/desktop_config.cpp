#include "app/desktop_config.h"

#include <cstdio>

#include "platform/gl_stack.h"
#include "platform/printable.h"

namespace {

platform::DesktopSettings stored;  // as in the file
platform::DesktopSettings run;     // as this run uses them
bool unwritten = false;            // a run that watches a replay writes nothing

void SaveStored() {
    if (unwritten) {
        return;  // what the watch changed or found holds for it alone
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

// The GL stack this run has, looked at once (it walks the library folders) when asked.
const std::string& GlStackNow() {
    static const std::string stack = platform::GlStackFingerprint();
    return stack;
}

// A finding of the game's own about the renderer, made with a GL stack that has changed
// since.
bool FindingIsStale() {
    return stored.window.renderer == platform::Renderer::kSoftware && !stored.glStack.empty() &&
           stored.glStack != GlStackNow();
}

}  // namespace

const platform::DesktopSettings& LoadRunSettings(const CommandLine& commandLine) {
    stored = platform::LoadDesktopSettings(platform::DesktopSettingsPath());
    run = WithOverrides(stored, commandLine);
    unwritten = !commandLine.replayFile.empty();
    if (FindingIsStale()) {
        run.window.renderer = platform::Renderer::kAuto;
    }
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
    SaveStored();
}

void RememberRendererFinding(bool softwareOpenGl) {
    if (run.window.renderer != platform::Renderer::kAuto) {
        return;
    }
    if (softwareOpenGl) {
        stored.window.renderer = platform::Renderer::kSoftware;
        stored.glStack = GlStackNow();
    } else if (stored.window.renderer == platform::Renderer::kSoftware && !stored.glStack.empty()) {
        // The stack changed and now has a GPU renderer: the old finding goes.
        stored.window.renderer = platform::Renderer::kAuto;
        stored.glStack.clear();
    } else {
        return;
    }
    SaveStored();
}
