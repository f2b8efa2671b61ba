/*
 * Checks how the settings text becomes a DesktopSettings value, how such a value becomes text
 * again, and how both go to and from disk. The parsing tests hand text straight to
 * ParseDesktopSettings and capture standard error, because a rejected line shows up in two places:
 * the value kept and the message printed. The round trip joins DesktopSettingsText to the parser.
 * The DesktopSettingsFile tests then work on the path the program itself uses, which the fixture
 * clears before and after each of them, and put missing, unreadable, oversized and stale files
 * there.
 */
#include "platform/desktop_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_locations.h"
#include "support/standard_error.h"

namespace {

using platform::DesktopSettings;
using platform::Scaling;

TEST(DesktopSettings, EveryKeyIsRead) {
    // The spacing varies on purpose: no blanks round the equals sign, blanks at both ends and a
    // carriage return before the newline must all leave 1280x720 readable. Each value also differs
    // from its default, so a key that was skipped would show.
    DesktopSettings s = platform::ParseDesktopSettings(
        "# a comment\n"
        "fullscreen = false\n"
        "  window=1280x720  \r\n"
        "\n"
        "scale = integer\n"
        "vsync = off\n"
        "volume = 35\n"
        "renderer = software\n"
        "gl_stack = 0123456789abcdef\n",
        "tarsolan.ini");
    EXPECT_FALSE(s.window.fullscreen);
    EXPECT_EQ(s.window.width, 1280);
    EXPECT_EQ(s.window.height, 720);
    EXPECT_EQ(s.window.scaling, Scaling::kInteger);
    EXPECT_FALSE(s.window.vsync);
    EXPECT_EQ(s.volume, 35);
    EXPECT_EQ(s.window.renderer, platform::Renderer::kSoftware);
    EXPECT_EQ(s.glStack, "0123456789abcdef");
    // The text above covers software; the other two renderer names are parsed one at a time here,
    // auto being the default as well.
    for (auto [text, renderer] : {std::pair("auto", platform::Renderer::kAuto),
                                  std::pair("gpu", platform::Renderer::kGpu)}) {
        EXPECT_EQ(platform::ParseDesktopSettings(std::string("renderer = ") + text, "t.ini")
                      .window.renderer,
                  renderer)
            << text;
    }
}

TEST(DesktopSettings, AnEmptyFileGivesTheDefaults) {
    DesktopSettings s = platform::ParseDesktopSettings("", "tarsolan.ini");
    // Comparing with a default-built value alone would still pass if a default were changed in the
    // struct, so the values are also spelled out below.
    EXPECT_EQ(s, DesktopSettings{});
    EXPECT_TRUE(s.window.fullscreen);
    EXPECT_EQ(s.window.scaling, Scaling::kFit);
    EXPECT_TRUE(s.window.vsync);
    EXPECT_EQ(s.volume, 100);
    EXPECT_EQ(s.window.renderer, platform::Renderer::kAuto);
    EXPECT_EQ(s.glStack, "");
}

// Each bad line: its setting keeps the default, one line on standard error names it, and
// the good lines around it still count.
TEST(DesktopSettings, ABadValueKeepsTheDefaultAndSaysSo) {
    // The second field is a piece of the expected message, searched for anywhere in the output, so
    // a row may give as much or as little of the wording as it wants to pin down.
    struct Case {
        const char* line;
        const char* said;
    };
    // The window rows try a missing part, a size under 320x240, an extra part, a size too large
    // and a negative one. The volume rows stand just outside 0 to 100 or carry something that is
    // not a number. The upper-case gl_stack row shows that only lower-case hex digits are taken.
    const Case cases[] = {
        {"fullscreen = maybe", "line 2: cannot read fullscreen = `maybe` (true or false)"},
        {"window = 1280", "line 2: cannot read window = `1280`"},
        {"window = 100x100", "cannot read window = `100x100` (WIDTHxHEIGHT, at least 320x240)"},
        {"window = 1280x720x3", "cannot read window"},
        {"window = 99999x720", "cannot read window"},
        {"window = -800x600", "cannot read window"},
        {"scale = stretch", "cannot read scale = `stretch` (fit or integer)"},
        {"vsync = 2", "cannot read vsync"},
        {"volume = 101", "cannot read volume = `101` (a whole number from 0 to 100)"},
        {"volume = -1", "cannot read volume"},
        {"volume = 50%", "cannot read volume"},
        {"volume =", "cannot read volume = ``"},
        {"renderer = opengl", "cannot read renderer = `opengl` (auto, gpu or software)"},
        {"gl_stack = 12ab", "cannot read gl_stack = `12ab` (16 hex digits)"},
        {"gl_stack = 0123456789ABCDEF", "cannot read gl_stack"},
        {"colour = blue", "line 2: unknown setting `colour`; ignored"},
        {"just words", "line 2: not a `key = value` line; ignored"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("vsync = false\n") + c.line + "\nvolume = 7\n";
        DesktopSettings s;
        std::string said = ErrorOutput([&] { s = platform::ParseDesktopSettings(text, "my.ini"); });
        EXPECT_NE(said.find(c.said), std::string::npos) << c.line << " said: " << said;
        // Position 0 means the message begins with the file name the caller gave.
        EXPECT_EQ(said.find("my.ini"), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(s.window.vsync) << c.line;
        // Rows that are themselves about volume are left out of this check; in the others the 7
        // proves that parsing went on after the bad line.
        if (std::string(c.line).rfind("volume", 0) != 0) {
            EXPECT_EQ(s.volume, 7) << c.line;
        }
        EXPECT_TRUE(s.window.fullscreen) << c.line;
        EXPECT_EQ(s.window.width, 1024) << c.line;
        EXPECT_EQ(s.window.height, 768) << c.line;
        EXPECT_EQ(s.window.scaling, Scaling::kFit) << c.line;
        EXPECT_EQ(s.window.renderer, platform::Renderer::kAuto) << c.line;
        EXPECT_EQ(s.glStack, "") << c.line;
    }
}

// A line is quoted as it stands, NUL bytes and terminal escapes written as \xNN: the quote
// is neither cut short nor able to play tricks on the terminal.
TEST(DesktopSettings, ABadLineIsQuotedWholeWithItsRawBytesEscaped) {
    // The length 12 is given because a plain literal would end at the NUL: three letters, the NUL,
    // three letters, then the five characters of the rest with its newline. A changed text needs a
    // new count.
    const std::string text = std::string("vol\0ume = 5\n", 12) + "scale = \x1b[2Jfit\n";
    std::string said = ErrorOutput([&] { platform::ParseDesktopSettings(text, "t\x1b.ini"); });
    // The whole output is compared, so the file name must have its escape byte written out too,
    // and nothing may follow the second line.
    EXPECT_EQ(said,
              "t\\x1b.ini, line 1: unknown setting `vol\\x00ume`; ignored\n"
              "t\\x1b.ini, line 2: cannot read scale = `\\x1b[2Jfit` (fit or integer); the "
              "default is used\n");
}

// Sends values through the writer and back through the parser. Outside the renderer and gl_stack
// loops each field is set away from its default, so a key the writer forgot would come back as the
// default and fail the comparison.
TEST(DesktopSettings, WhatIsWrittenReadsBackTheSame) {
    DesktopSettings s;
    s.window.fullscreen = false;
    s.window.width = 1001;
    s.window.height = 601;
    s.window.scaling = Scaling::kInteger;
    s.window.vsync = false;
    s.volume = 0;
    for (platform::Renderer renderer :
         {platform::Renderer::kAuto, platform::Renderer::kGpu, platform::Renderer::kSoftware}) {
        for (const char* stack : {"", "00ff00ff00ff00ff"}) {
            s.window.renderer = renderer;
            s.glStack = stack;
            std::string said;
            DesktopSettings back;
            said = ErrorOutput([&] {
                back = platform::ParseDesktopSettings(platform::DesktopSettingsText(s), "t.ini");
            });
            EXPECT_EQ(back, s) << platform::RendererName(renderer) << " " << stack;
            // Silence matters most for the empty gl_stack: the parser complains about a value that
            // is not 16 hex digits, so the writer has to express the empty one in a form that
            // draws no message.
            EXPECT_EQ(said, "");
        }
    }
}

// The path is worked out when the fixture is built, ahead of SetUp. The tests leave a file, a
// folder or a symbolic link there; remove_all deals with all three, does not follow the link, and
// does not mind when nothing is there. Whatever stood at that path before a test is deleted.
class DesktopSettingsFile : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(path_); }
    void TearDown() override { std::filesystem::remove_all(path_); }
    std::string path_ = platform::DesktopSettingsPath();
};

TEST_F(DesktopSettingsFile, LivesInTheUserDirBesideTheGamesFiles) {
    EXPECT_EQ(std::filesystem::path(path_).filename(), "tarsolan.ini");
    EXPECT_EQ(std::filesystem::path(path_).parent_path(), platform::UserDir());
}

TEST_F(DesktopSettingsFile, AMissingFileGivesTheDefaultsSilently) {
    DesktopSettings s;
    EXPECT_EQ(ErrorOutput([&] { s = platform::LoadDesktopSettings(path_); }), "");
    EXPECT_EQ(s, DesktopSettings{});
    EXPECT_FALSE(std::filesystem::exists(path_)) << "reading writes nothing";
}

TEST_F(DesktopSettingsFile, AnUnreadableFileGivesTheDefaultsAndSaysSo) {
    // A folder fails for root as well, which permission bits would not. It also makes the save
    // below fail, since a file cannot be renamed over a folder.
    std::filesystem::create_directories(path_);  // a folder where the file should be
    DesktopSettings s;
    std::string said = ErrorOutput([&] { s = platform::LoadDesktopSettings(path_); });
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_EQ(s, DesktopSettings{});
    EXPECT_FALSE(platform::SaveDesktopSettings(path_, s));
    EXPECT_TRUE(std::filesystem::is_directory(path_)) << "a failed write leaves it as it was";
}

// A read that fails (before, the C++ library's exception ended the program before its
// window), and a file larger than any settings file: the defaults, and a line.
TEST_F(DesktopSettingsFile, AFailingReadOrAnOversizedFileGivesTheDefaultsAndSaysSo) {
    // This file opens without trouble, but reading from its start fails with an input/output error
    // because nothing is mapped at address 0. So the failure comes from the read and not from the
    // open.
    std::filesystem::create_symlink("/proc/self/mem", path_);
    DesktopSettings s;
    std::string said = ErrorOutput([&] { s = platform::LoadDesktopSettings(path_); });
    EXPECT_EQ(said, path_ + ": cannot be read (Input/output error); the game goes on without it\n");
    EXPECT_EQ(s, DesktopSettings{});
    // Removes the link itself; left in place, the stream below would open the link's target
    // instead of making a new file.
    std::filesystem::remove(path_);

    // The text is 11 + 70000 + 1 = 70012 bytes, over the limit of 65536. The good volume line
    // stands well inside the limit, so getting 100 and not 3 shows that an oversized file is
    // dropped whole and not read in part.
    std::ofstream(path_) << "volume = 3\n" << std::string(70000, '#') << "\n";
    said = ErrorOutput([&] { s = platform::LoadDesktopSettings(path_); });
    EXPECT_NE(said.find("(larger than 65536 bytes)"), std::string::npos) << said;
    EXPECT_EQ(s.volume, 100);
}

TEST_F(DesktopSettingsFile, ASaveReplacesTheWholeFileAtomically) {
    // The old text differs from what is saved in both ways that matter: volume 3 against the
    // default 100 in s, and a line the writer would not produce. Any remainder of it would break
    // the exact comparison below.
    std::ofstream(path_) << "volume = 3\nsome old line\n";
    DesktopSettings s;
    s.window.width = 1600;
    s.window.height = 900;
    ASSERT_TRUE(platform::SaveDesktopSettings(path_, s));
    EXPECT_EQ(platform::LoadDesktopSettings(path_), s);
    std::stringstream text;
    text << std::ifstream(path_).rdbuf();
    EXPECT_EQ(text.str(), platform::DesktopSettingsText(s));
    // Nothing is left beside it: the new version was written aside and renamed.
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path_).parent_path())) {
        // Adds one for each name that contains the settings file's name, so a leftover with a
        // prefix or suffix counts while unrelated files in the user dir do not.
        files += entry.path().filename().string().find("tarsolan.ini") != std::string::npos;
    }
    EXPECT_EQ(files, 1);
}

}  // namespace
