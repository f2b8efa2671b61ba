// options.dat as the player's disk may hold it: any length, any bytes. The settings read
// are the file's first 32 bytes over what was there (the defaults for an empty file), and
// saving them writes exactly those 32 bytes back, which read the same again.
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_support.h"
#include "persist/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path path = FuzzHome() / "options.dat";
    WriteFuzzFile(path, data, size);
    SetDefaultOptions();
    uint8_t before[kOptionsFileSize];
    OptionsToBytes(before);
    LoadOptionsFile(path);

    uint8_t read[kOptionsFileSize];
    OptionsToBytes(read);
    const size_t taken = size < sizeof read ? size : sizeof read;
    FUZZ_CHECK(std::memcmp(read, data, taken) == 0);
    FUZZ_CHECK(std::memcmp(read + taken, before + taken, sizeof read - taken) == 0);

    FUZZ_CHECK(SaveOptionsFile(path) == 1);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> saved((std::istreambuf_iterator<char>(in)), {});
    FUZZ_CHECK(saved.size() == sizeof read && std::memcmp(saved.data(), read, sizeof read) == 0);
    LoadOptionsFile(path);
    uint8_t again[kOptionsFileSize];
    OptionsToBytes(again);
    FUZZ_CHECK(std::memcmp(again, read, sizeof read) == 0);
    return 0;
}
