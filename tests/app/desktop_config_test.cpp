/*
 * Checks when a renderer the game found out for itself is believed, stored or dropped. A test
 * writes a whole settings file, loads it with no flags given and looks at the renderer that comes
 * out; some then report a finding and read the file back. The path is the one the program itself
 * uses, so tests sharing a user dir must not run side by side.
 */
#include "app/desktop_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/gl_stack.h"

namespace {

using platform::Renderer;

class RendererFinding : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(path_); }
    void TearDown() override { std::filesystem::remove(path_); }

    Renderer Start(const std::string& file) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the load below reads it.
        std::ofstream(path_) << file;
        return LoadRunSettings(CommandLine{}).window.renderer;
    }
    platform::DesktopSettings Stored() const { return platform::LoadDesktopSettings(path_); }

    const std::string path_ = platform::DesktopSettingsPath();
    const std::string stack_ = platform::GlStackFingerprint();
};

// The game's own finding holds while the GL stack is the one it was made with; the
// player's choice (no gl_stack) holds always.
TEST_F(RendererFinding, AFindingHoldsUntilTheGlStackChanges) {
    EXPECT_EQ(Start("renderer = software\ngl_stack = " + stack_ + "\n"), Renderer::kSoftware);
    // Takes the second value only if this machine's fingerprint equals the first, so the two
    // always differ.
    const std::string other = stack_ == "0000000000000000" ? "1111111111111111" : "0000000000000000";
    EXPECT_EQ(Start("renderer = software\ngl_stack = " + other + "\n"), Renderer::kAuto)
        << "found on another stack: found out again";
    EXPECT_EQ(Start("renderer = software\n"), Renderer::kSoftware);
    EXPECT_EQ(Start("renderer = gpu\ngl_stack = " + other + "\n"), Renderer::kGpu);
    EXPECT_EQ(Start(""), Renderer::kAuto);
}

TEST_F(RendererFinding, SoftwareOpenGlFoundIsRememberedWithItsStack) {
    Start("volume = 40\n");
    RememberRendererFinding(true);
    EXPECT_EQ(Stored().window.renderer, Renderer::kSoftware);
    EXPECT_EQ(Stored().glStack, stack_);
    EXPECT_EQ(Stored().volume, 40) << "the rest of the file stays";
    EXPECT_EQ(Start(platform::DesktopSettingsText(Stored())), Renderer::kSoftware)
        << "the next start asks OpenGL nothing";
}

TEST_F(RendererFinding, AGpuFoundOnAChangedStackTakesTheOldFindingOut) {
    Start("renderer = software\ngl_stack = 0123456789abcdef\n");
    RememberRendererFinding(false);
    EXPECT_EQ(Stored().window.renderer, Renderer::kAuto);
    EXPECT_EQ(Stored().glStack, "");
}

// Nothing is written where nothing was found out, or the player chose the renderer.
TEST_F(RendererFinding, OnlyAFindingOfItsOwnIsWritten) {
    Start("");
    RememberRendererFinding(false);
    // Start made the file with no bytes in it, so a size of 0 shows that the report wrote nothing.
    EXPECT_EQ(std::filesystem::file_size(path_), 0u);
    for (const char* chosen : {"renderer = gpu\n", "renderer = software\n"}) {
        const Renderer renderer = Start(chosen);
        RememberRendererFinding(true);
        EXPECT_EQ(Stored().window.renderer, renderer) << chosen;
        EXPECT_EQ(Stored().glStack, "") << chosen;
    }
}

}  // namespace
