#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/printable.h"

namespace platform {
namespace {

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// What stands there when it is not a regular file; empty when it is one.
std::string NotAFile(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        return {};
    }
    if (S_ISDIR(status.st_mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(status.st_mode)) {
        return "a FIFO, not a file";
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return "a device, not a file";
    }
    return "not a regular file";
}

void SayRefused(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "%s: cannot be read (%s); the game goes on without it\n",
                 Printable(path).c_str(), Printable(why).c_str());
}

// A regular file open for reading, or -1: with `why` empty when nothing is there, else
// saying what is wrong with what is.
int OpenRegularFile(const std::string& path, struct stat* status, std::string* why) {
    why->clear();
    if (path.empty()) {
        return -1;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            *why = ErrorText(errno);
        }
        return -1;
    }
    if (fstat(fd, status) != 0) {
        *why = ErrorText(errno);
    } else {
        *why = NotAFile(*status);
    }
    if (!why->empty()) {
        close(fd);
        return -1;
    }
    // A regular file never makes a read wait; from here on it is read the ordinary way.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Up to `most` bytes from the file's start; false (with `why`) when a read fails.
bool ReadUpTo(int fd, size_t most, std::vector<uint8_t>* out, std::string* why) {
    out->clear();
    uint8_t piece[65536];
    while (out->size() < most) {
        const size_t want = std::min(sizeof piece, most - out->size());
        const ssize_t got = read(fd, piece, want);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            *why = ErrorText(errno);
            return false;
        }
        if (got == 0) {
            break;
        }
        out->insert(out->end(), piece, piece + got);
    }
    return true;
}

FileRead Read(const std::string& path, size_t count, bool wholeOnly, std::vector<uint8_t>* out) {
    out->clear();
    struct stat status {};
    std::string why;
    const int fd = OpenRegularFile(path, &status, &why);
    if (fd < 0) {
        if (why.empty()) {
            return FileRead::kMissing;
        }
        SayRefused(path, why);
        return FileRead::kRefused;
    }
    // One byte past the limit tells a file that is too large, whatever its size claims.
    const bool read = ReadUpTo(fd, wholeOnly ? count + 1 : count, out, &why);
    close(fd);
    if (read && wholeOnly && out->size() > count) {
        why = "larger than " + std::to_string(count) + " bytes";
    }
    if (!why.empty()) {
        out->clear();
        SayRefused(path, why);
        return FileRead::kRefused;
    }
    return FileRead::kRead;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out) {
    return Read(path, maxBytes, true, out);
}

FileRead ReadFileStart(const std::string& path, size_t count, std::vector<uint8_t>* out) {
    return Read(path, count, false, out);
}

std::FILE* OpenFileForReading(const std::string& path, int64_t* size) {
    struct stat status {};
    std::string why;
    const int fd = OpenRegularFile(path, &status, &why);
    if (fd < 0) {
        if (!why.empty()) {
            SayRefused(path, why);
        }
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        close(fd);
        return nullptr;
    }
    *size = status.st_size;
    return file;
}

bool MayReplace(const std::string& path, std::string* why) {
    struct stat status {};
    const int fd = OpenRegularFile(path, &status, why);
    if (fd < 0) {
        if (path.empty()) {
            *why = "no place to keep it";
        }
        return why->empty();
    }
    char first = 0;
    if (pread(fd, &first, 1, 0) < 0) {
        *why = ErrorText(errno) + " on reading it";
    }
    close(fd);
    return why->empty();
}

}  // namespace platform
