#include "platform/atomic_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/file_locations.h"
#include "platform/file_read.h"

namespace platform {

bool WriteAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = write(fd, bytes, size);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

namespace {

constexpr char kTempSuffix[] = ".tmp-XXXXXX";  // mkstemp fills in the six X

// A new version is written and renamed within moments; one an hour old is a killed
// program's and will never be renamed. A younger one may belong to a program writing the
// same file right now (two copies of the game, or the game and a tool), and goes later.
constexpr auto kLeftoverAge = std::chrono::hours(1);

// New versions of the file left beside it by a program killed while it wrote them.
void RemoveLeftovers(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp-";
    const auto oldEnough = fs::file_time_type::clock::now() - kLeftoverAge;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0 ||
            !entry.is_regular_file(error)) {
            continue;
        }
        const auto written = entry.last_write_time(error);
        if (!error && written < oldEnough) {
            fs::remove(entry.path(), error);
        }
    }
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

}  // namespace

PendingFile::PendingFile(const std::string& path, const void* data, size_t size) : path_(path) {
    if (!MayReplace(path, &problem_)) {
        return;
    }
    if (!MakeParentDirs(path)) {
        problem_ = "its folder cannot be made";
        return;
    }
    RemoveLeftovers(path);
    std::string temp = path + kTempSuffix;
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        problem_ = ErrorText(errno);
        return;
    }
    temp_ = std::move(temp);
    errno = 0;
    bool ok = WriteAll(fd, data, size) && fchmod(fd, 0644) == 0 &&
              fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    state_ = ok ? State::kWritten : State::kWriteFailed;
    problem_ = ok ? std::string() : ErrorText(errno == 0 ? EIO : errno);
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : state_(other.state_),
      problem_(std::move(other.problem_)),
      path_(std::move(other.path_)),
      temp_(std::move(other.temp_)) {
    other.temp_.clear();
}

PendingFile::~PendingFile() {
    Discard();
}

bool PendingFile::Replace() {
    if (state_ == State::kWritten && std::rename(temp_.c_str(), path_.c_str()) == 0) {
        temp_.clear();
        return true;
    }
    if (state_ == State::kWritten) {
        problem_ = ErrorText(errno);
    }
    Discard();
    return false;
}

void PendingFile::Discard() {
    if (!temp_.empty()) {
        unlink(temp_.c_str());
        temp_.clear();
    }
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size) {
    return PendingFile(path, data, size).Replace();
}

}  // namespace platform
