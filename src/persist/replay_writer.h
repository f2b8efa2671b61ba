#pragma once
// A replay written to its file as the game goes. The game thread hands over each chunk of
// items and goes on at once; a thread of the writer's own appends it to the file, so a kill
// loses only what was not yet handed over, and the file always reads back whole up to its
// last whole chunk. Finishing flushes the file to the disk and then renames it to its final
// name in one step, as the game's other files are replaced: under that name it is whole.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/thread.h"

// The file stops growing here, incomplete: far beyond any game a player plays.
constexpr uint64_t kMostRecordedBytes = 16u << 20;

class ReplayWriter {
public:
    // Makes the file at `path` (or, should that be taken, a name beside it) with its first
    // bytes (the magic, the format, the header: ReplayFileStart). Null when it cannot be
    // made.
    static std::unique_ptr<ReplayWriter> Create(const std::string& path,
                                                const std::vector<uint8_t>& start);
    // Writes what it was given, closes the file and leaves it where it is.
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // One chunk's items (nothing for none), appended to the file soon.
    void Write(std::vector<uint8_t> items);
    // Everything given written, the file flushed to the disk, closed and renamed to
    // `finalPath` (or, should that be taken, a name beside it). The path it has now, or
    // empty when the rename failed (the file then keeps its first name).
    std::string Finish(const std::string& finalPath);

    const std::string& path() const { return path_; }
    // The bytes written so far.
    uint64_t Written() const;

private:
    ReplayWriter(std::string path, int fd);
    void Run();
    void Stop();

    std::string path_;
    int fd_;
    mutable std::mutex mutex_;  // guards what follows
    std::condition_variable wake_;
    std::deque<std::vector<uint8_t>> queue_;
    uint64_t written_ = 0;
    bool stopping_ = false;
    std::unique_ptr<platform::Thread> thread_;
};
