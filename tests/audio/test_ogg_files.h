#pragma once
// Small Ogg Vorbis files the audio tests make for themselves, and a plain decode of a
// file to compare what the sounds play against.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct TestOggSpec {
    int channels = 2;
    int rate = 44100;
    int64_t frames = 0;
    int streams = 1;  // more than one writes a chained file
};

// The sample of `channel` at `frame`: a sweep with a little noise, never periodic, so a
// frame out of place shows.
int16_t TestSignal(int64_t frame, int channel);

// Writes the file; false if it cannot.
bool WriteTestOgg(const std::filesystem::path& path, const TestOggSpec& spec);

// Every interleaved 16-bit sample of the file, through the decoder.
std::vector<int16_t> DecodeWholeFile(const std::filesystem::path& path);

// Copies the file with its last page's granule position set to `samples`: the stream then
// claims that length. The page's checksum is set right again, so only the length lies.
bool CopyClaimingLength(const std::filesystem::path& from, const std::filesystem::path& to,
                        int64_t samples);

// How many of this process's open files are `file` (a sound keeps its file open while
// it lives).
int OpenHandlesTo(const std::filesystem::path& file);

// A folder of its own for one test suite, removed with it.
class TestSoundFolder {
public:
    TestSoundFolder();
    ~TestSoundFolder();
    std::filesystem::path Path(const std::string& name) const { return root_ / name; }
    // Writes the file once and hands back its path.
    std::string Make(const std::string& name, const TestOggSpec& spec);

private:
    std::filesystem::path root_;
};
