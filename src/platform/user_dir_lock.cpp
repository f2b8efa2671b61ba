#include "platform/user_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/file_locations.h"
#include "platform/printable.h"

namespace platform {
namespace {

void SayUnavailable(const std::string& path, const std::string& why) {
    std::fprintf(stderr,
                 "%s: cannot be used as the lock file (%s); the game runs without it, and "
                 "does not keep a second copy of itself off this user dir\n",
                 Printable(path).c_str(), Printable(why).c_str());
}

}  // namespace

std::string UserDirLock::FilePath() {
    return GamePath("tarsolan.lock");
}

UserDirLock::UserDirLock() {
    const std::string path = FilePath();
    if (path.empty()) {
        return;  // no user dir: nothing is saved, so nothing to keep apart
    }
    MakeParentDirs(path);
    // Without waiting: a FIFO in its place would hold the open for ever. On a read-only
    // user dir the lock file made by an earlier run is still there to lock.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd_ < 0 && (errno == EROFS || errno == EACCES)) {
        fd_ = open(path.c_str(), O_RDONLY | kFlags);
    }
    if (fd_ < 0) {
        SayUnavailable(path, std::generic_category().message(errno));
        return;
    }
    struct stat status {};
    if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        SayUnavailable(path, "not a regular file");
        close(fd_);
        fd_ = -1;
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::kHeld;
        return;
    }
    const int error = errno;
    close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::kHeldElsewhere;
    } else {
        SayUnavailable(path, std::generic_category().message(error));
    }
}

UserDirLock::~UserDirLock() {
    if (fd_ >= 0) {
        close(fd_);  // which lets the lock go
    }
}

}  // namespace platform
