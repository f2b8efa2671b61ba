#pragma once
// Files replaced atomically: the new version is written in full beside the old one,
// flushed, and renamed over it, so a crash or a full disk never leaves a file empty or half
// written. Folders are made on the way. Only a missing file or a regular one that reads is
// replaced: a FIFO, a device, a folder or a file whose read fails stays as it is. A new
// version a killed program left beside its file goes at one of the file's later writes,
// once it is an hour old: a younger one may be another program's, still being written.
#include <cstddef>
#include <string>

namespace platform {

// A new version of a file, written and flushed beside it, waiting to be renamed over it.
// Several can be written before any replaces its file, so that a set of copies is replaced
// together or not at all. One that is not renamed is removed when it goes.
class PendingFile {
public:
    enum class State {
        kCannotOpen,   // nothing written: the file is not one to replace, or no temporary
                       // file could be made beside it
        kWritten,      // whole and flushed, ready to replace the file
        kWriteFailed,  // made, but a write, flush or close failed (a full disk)
    };

    // Nothing pending: a file that is not to be written (kCannotOpen).
    PendingFile() = default;
    // Writes `size` bytes into a temporary file beside `path`.
    PendingFile(const std::string& path, const void* data, size_t size);
    ~PendingFile();
    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    State state() const { return state_; }
    // Why it was not written, in a few words; empty once written.
    const std::string& problem() const { return problem_; }
    // Renames the written file over its path. False when it was not written whole or the
    // rename fails; the old file then stays as it was.
    bool Replace();

private:
    void Discard();

    State state_ = State::kCannotOpen;
    std::string problem_ = "nothing to write";
    std::string path_;
    std::string temp_;  // empty once renamed or removed
};

// Writes all `size` bytes to the open file `fd`; false at the first write that fails.
bool WriteAll(int fd, const void* data, size_t size);

// Replaces a file with `size` bytes at once. False (and the old file untouched) on any
// failure.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size);

}  // namespace platform
