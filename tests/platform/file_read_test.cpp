#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_dirs.h"
#include "support/slowness.h"

namespace {

namespace fs = std::filesystem;
using platform::FileRead;

// What standard error receives while `run` runs.
template <typename Run>
std::string ErrorOutput(Run run) {
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

// What can stand under a file's name.
enum class Kind { kMissing, kFile, kFifo, kFolder, kDevice, kReadError };

struct KindCase {
    Kind kind;
    const char* what;
    const char* reason;  // in the line on standard error; null: nothing is said
};

const KindCase kKinds[] = {
    {Kind::kMissing, "nothing", nullptr},
    {Kind::kFile, "a regular file", nullptr},
    {Kind::kFifo, "a FIFO nobody writes to", "a FIFO, not a file"},
    {Kind::kFolder, "a folder", "a folder, not a file"},
    {Kind::kDevice, "a link to /dev/zero, which never ends", "a device, not a file"},
    // Reading the process's own memory at address 0 fails: a file that opens and then fails
    // to read, for any user (root reads every file the permissions would keep from others).
    {Kind::kReadError, "a link to /proc/self/mem, whose read fails", "Input/output error"},
};

class FileReadTest : public testing::Test {
protected:
    // Makes `kind` stand at `path`.
    void Make(const fs::path& path, Kind kind) {
        switch (kind) {
            case Kind::kMissing:
                break;
            case Kind::kFile:
                std::ofstream(path, std::ios::binary) << "twelve bytes";
                break;
            case Kind::kFifo:
                ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
                break;
            case Kind::kFolder:
                fs::create_directories(path / "inside");
                break;
            case Kind::kDevice:
                fs::create_symlink("/dev/zero", path);
                break;
            case Kind::kReadError:
                fs::create_symlink("/proc/self/mem", path);
                break;
        }
    }

    ScratchDirs dirs_{"file-read"};
    const fs::path& root_ = dirs_.Root();
};

// A read that waits on a FIFO would hang the test: after a guard's time a writer opens and
// closes the FIFO, which frees the read, and the test fails instead.
class FifoWatch {
public:
    explicit FifoWatch(const fs::path& path)
        : path_(path), watch_([this] {
              slowness::Guard guard(2000);
              while (!done_ && !guard.RunOut()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
              if (!done_) {
                  waited_ = true;
                  int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      close(fd);
                  }
              }
          }) {}
    ~FifoWatch() { Stop(); }
    // True when the read had to be freed.
    bool Stop() {
        done_ = true;
        if (watch_.joinable()) {
            watch_.join();
        }
        return waited_;
    }

private:
    fs::path path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> waited_{false};
    std::thread watch_;
};

TEST_F(FileReadTest, OnlyARegularFileIsReadAndAnythingElseIsRefusedAtOnceWithALine) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        const fs::path path = root_ / "settings.dat";
        fs::remove_all(path);
        Make(path, c.kind);
        const FileRead expected = c.kind == Kind::kMissing ? FileRead::kMissing
                                  : c.kind == Kind::kFile  ? FileRead::kRead
                                                           : FileRead::kRefused;
        struct Reader {
            const char* name;
            FileRead (*read)(const std::string&, std::vector<uint8_t>*);
        };
        const Reader readers[] = {
            {"whole",
             [](const std::string& p, std::vector<uint8_t>* out) {
                 return platform::ReadWholeFile(p, 100, out);
             }},
            {"start", [](const std::string& p,
                         std::vector<uint8_t>* out) { return platform::ReadFileStart(p, 5, out); }},
        };
        for (const Reader& reader : readers) {
            SCOPED_TRACE(reader.name);
            std::vector<uint8_t> bytes = {1, 2, 3};
            FileRead got = FileRead::kRead;
            FifoWatch watch(path);
            const std::string said = ErrorOutput([&] { got = reader.read(path.string(), &bytes); });
            EXPECT_FALSE(watch.Stop()) << "the read waited on the FIFO";
            EXPECT_EQ(got, expected);
            if (c.reason == nullptr) {
                EXPECT_EQ(said, "");
            } else {
                EXPECT_EQ(said, path.string() + ": cannot be read (" + c.reason +
                                    "); the game goes on without it\n");
            }
            if (expected != FileRead::kRead) {
                EXPECT_TRUE(bytes.empty());
            }
        }
    }
}

// A decoder's stream: refused as a read is, except that a read error comes only as the
// decoder reads (its caller tells it then).
TEST_F(FileReadTest, AStreamOpensOnlyOnARegularFileAndNeverWaits) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        const fs::path path = root_ / "Title.ogg";
        fs::remove_all(path);
        Make(path, c.kind);
        const bool opens = c.kind == Kind::kFile || c.kind == Kind::kReadError;
        int64_t size = -1;
        std::FILE* file = nullptr;
        FifoWatch watch(path);
        const std::string said =
            ErrorOutput([&] { file = platform::OpenFileForReading(path.string(), &size); });
        EXPECT_FALSE(watch.Stop()) << "the open waited on the FIFO";
        EXPECT_EQ(file != nullptr, opens);
        EXPECT_EQ(said.empty(), opens || c.kind == Kind::kMissing) << said;
        if (file != nullptr) {
            EXPECT_EQ(size, c.kind == Kind::kFile ? 12 : 0);
            char piece[16];
            const size_t got = std::fread(piece, 1, sizeof piece, file);
            EXPECT_EQ(got, c.kind == Kind::kFile ? 12u : 0u);
            EXPECT_EQ(std::ferror(file) != 0, c.kind == Kind::kReadError);
            std::fclose(file);
        }
    }
}

TEST_F(FileReadTest, AWholeReadRefusesALargerFileWhileAStartReadTakesItsFirstBytes) {
    const fs::path path = root_ / "registry.ini";
    std::ofstream(path, std::ios::binary) << std::string(70000, 'x');
    std::vector<uint8_t> bytes;
    const std::string said = ErrorOutput([&] {
        EXPECT_EQ(platform::ReadWholeFile(path.string(), 65536, &bytes), FileRead::kRefused);
    });
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(said,
              path.string() +
                  ": cannot be read (larger than 65536 bytes); the game goes on without it\n");

    EXPECT_EQ(platform::ReadWholeFile(path.string(), 70000, &bytes), FileRead::kRead);
    EXPECT_EQ(bytes.size(), 70000u) << "exactly the limit is read";
    EXPECT_EQ(platform::ReadFileStart(path.string(), 32, &bytes), FileRead::kRead);
    EXPECT_EQ(bytes, std::vector<uint8_t>(32, 'x'));
    std::ofstream(path, std::ios::binary) << "short";
    EXPECT_EQ(platform::ReadFileStart(path.string(), 32, &bytes), FileRead::kRead);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "short");
    EXPECT_EQ(platform::ReadWholeFile("", 32, &bytes), FileRead::kMissing) << "no place at all";
}

// The line quotes the file's name escaped: a name may hold any bytes, a terminal's escape
// sequences and a new line among them.
TEST_F(FileReadTest, ARefusedFileIsNamedWithItsRawBytesEscaped) {
    const fs::path path = root_ / "\x1b[31mred\nline";
    fs::create_directories(path);
    std::vector<uint8_t> bytes;
    const std::string said =
        ErrorOutput([&] { platform::ReadWholeFile(path.string(), 100, &bytes); });
    EXPECT_EQ(said, root_.string() +
                        "/\\x1b[31mred\\x0aline: cannot be read (a folder, not a file); the game "
                        "goes on without it\n");
}

TEST_F(FileReadTest, OnlyNothingOrARegularFileThatReadsMayBeReplaced) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        const fs::path path = root_ / "hs.dat";
        fs::remove_all(path);
        Make(path, c.kind);
        std::string why = "unset";
        FifoWatch watch(path);
        const bool may = platform::MayReplace(path.string(), &why);
        EXPECT_FALSE(watch.Stop()) << "the look waited on the FIFO";
        const bool expected = c.kind == Kind::kMissing || c.kind == Kind::kFile;
        EXPECT_EQ(may, expected);
        EXPECT_EQ(why.empty(), expected) << why;
    }
    std::string why;
    EXPECT_FALSE(platform::MayReplace("", &why)) << "no place to keep it";
    EXPECT_FALSE(why.empty());
}

}  // namespace
