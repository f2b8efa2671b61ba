#pragma once
// Reading the game's own files without trusting what stands under their names. A file is
// opened without waiting on it (a FIFO nobody writes to would hold the game for ever), and
// only a regular file is read: a FIFO, a device, a folder or a socket is refused, and so is
// a file whose read fails or that is larger than any of the game's own files can be. The
// caller takes a refused file as a missing one; one line on standard error names the file
// and the reason. Nothing here throws.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

enum class FileRead {
    kRead,     // the bytes are in
    kMissing,  // no such file, or no place for it (nothing is said)
    kRefused,  // there, but not read: a line on standard error said why
};

// The whole file, when it holds at most `maxBytes`.
FileRead ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out);
// The file's first `count` bytes, or all it holds when it is shorter; the rest is not read.
FileRead ReadFileStart(const std::string& path, size_t count, std::vector<uint8_t>* out);
// The file open for reading as a stdio stream, for a decoder that reads it as it goes, with
// its length in `size`; null when it is missing or refused.
std::FILE* OpenFileForReading(const std::string& path, int64_t* size);

// Whether a new version may replace what stands at `path`: nothing at all, or a regular
// file that reads. Anything else is kept as it is (what it holds is not known, or it is not
// a file of ours to replace); `why` then says what it is.
bool MayReplace(const std::string& path, std::string* why);

}  // namespace platform
