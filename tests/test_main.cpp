// Every test program starts here: SDL gets its dummy drivers, and the game a user dir of
// its own in a temporary folder, so tests need no display or sound card and never touch a
// player's files. Error boxes are recorded, not opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/message_box.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string home = (std::filesystem::temp_directory_path() / "tarsolan-test-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) {
        return 1;
    }
    setenv("TARSOLAN_HOME", home.c_str(), 1);
    setenv("TARSOLAN_DATA", TARSOLAN_TEST_DATA_DIR, 1);
    // Error boxes go to standard error and a record, never to a window that waits.
    platform::RecordMessageBoxes(true);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return result;
}
