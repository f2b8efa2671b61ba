/*
 * Appends a game's recording to disk on a thread of its own, so that Write need not wait for the
 * disk. Create opens the file, writes its start and launches the thread; Write queues items, and
 * Run codes them into chunks in the order queued. Finish, or the destructor, lets the queue drain
 * before the descriptor is closed. Write must not follow Finish, as no thread is left to take the
 * items.
 */
#include "persist/replay_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "persist/replay_file.h"
#include "platform/atomic_write.h"
#include "platform/file_locations.h"

namespace {

// `path`, or, when a file stands there, the first of "name-2.ext", "name-3.ext", ... that
// does not.
std::string FreeName(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(path, error)) {
        return path;
    }
    const fs::path file(path);
    for (int n = 2;; ++n) {
        // "game.tsreplay" becomes "game-2.tsreplay", in the same folder.
        fs::path other = file.parent_path() / (file.stem().string() + "-" + std::to_string(n) +
                                               file.extension().string());
        if (!fs::exists(other, error)) {
            return other.string();
        }
    }
}

}  // namespace

std::unique_ptr<ReplayWriter> ReplayWriter::Create(const std::string& wanted,
                                                   const std::vector<uint8_t>& start) {
    if (!platform::MakeParentDirs(wanted)) {
        return nullptr;
    }
    const std::string path = FreeName(wanted);
    // O_EXCL makes the open fail, rather than reuse a file, if the name was taken after FreeName
    // looked.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return nullptr;
    }
    std::unique_ptr<ReplayWriter> writer(new ReplayWriter(path, fd));
    if (!platform::WriteAll(fd, start.data(), start.size())) {
        // The destructor closes the descriptor, so this comes before the name is removed.
        writer.reset();
        unlink(path.c_str());
        return nullptr;
    }
    writer->written_ = start.size();
    writer->thread_ = platform::Thread::Start([w = writer.get()] { w->Run(); });
    if (writer->thread_ == nullptr) {
        writer.reset();
        unlink(path.c_str());
        return nullptr;
    }
    return writer;
}

ReplayWriter::ReplayWriter(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}

ReplayWriter::~ReplayWriter() {
    Stop();
    if (fd_ >= 0) {
        close(fd_);
    }
}

void ReplayWriter::Write(std::vector<uint8_t> items) {
    if (items.empty()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(items));
    }
    wake_.notify_one();
}

uint64_t ReplayWriter::Written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

void ReplayWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping, and all of it written
        }
        std::vector<uint8_t> items = std::move(queue_.front());
        queue_.pop_front();
        // Copied under the lock, which is then released so that the disk write does not hold up
        // Write or Written.
        const uint64_t written = written_;
        lock.unlock();
        std::vector<uint8_t> chunk;
        AppendReplayChunk(&chunk, items);
        // Past the limit the file stays as it is: whole up to there, and incomplete.
        const bool fits = written + chunk.size() <= kMostRecordedBytes;
        const bool wrote = fits && platform::WriteAll(fd_, chunk.data(), chunk.size());
        lock.lock();
        if (wrote) {
            written_ += chunk.size();
        }
    }
}

void ReplayWriter::Stop() {
    {
        // Setting the flag under the lock keeps it from falling between Run's test and its wait,
        // where the wake-up would be lost.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.reset();  // waits for the thread to write the rest and return
}

std::string ReplayWriter::Finish(const std::string& finalPath) {
    Stop();
    // Flushing comes before the rename, so the final name goes only to contents fsync has
    // accepted.
    const bool flushed = fsync(fd_) == 0;
    const bool closed = close(fd_) == 0;
    // The destructor still runs later; -1 keeps it from closing the descriptor again.
    fd_ = -1;
    if (!flushed || !closed) {
        return std::string();
    }
    const std::string to = FreeName(finalPath);
    if (std::rename(path_.c_str(), to.c_str()) != 0) {
        return std::string();
    }
    path_ = to;
    return to;
}
