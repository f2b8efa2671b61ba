/*
 * Puts each kind of thing that can stand under a file's name into a scratch folder and checks what
 * the platform's reads, its stream open and its replace check make of it: the result, the bytes
 * and the line on standard error. One table of kinds drives three of the tests. In those, a watch
 * thread starts just before the call and stops just after it, so that a hang becomes a failed
 * expectation. The other tests cover size limits, short files, an empty path and a name with
 * control bytes.
 */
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
#include "support/standard_error.h"
#include "support/unreadable_files.h"

namespace {

namespace fs = std::filesystem;
using platform::FileRead;

// What can stand under a file's name: nothing, a file of twelve bytes, or one of the kinds
// the game cannot read.
struct KindCase {
    const char* what;
    void (*make)(const fs::path&);
    const char* reason;  // in the line on standard error; null: nothing is said
    // Tells the two kinds without a reason apart: a read gives kMissing for one and kRead for the
    // other.
    bool missing;
    // May be true along with a reason: such a kind opens as a stream and fails only once it is
    // read.
    bool opens;  // as a regular file
};

std::vector<KindCase> EveryKind() {
    std::vector<KindCase> kinds = {
        {"nothing", [](const fs::path&) {}, nullptr, true, false},
        {"a regular file",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "twelve bytes"; }, nullptr,
         false, true},
    };
    for (const UnreadableKind& kind : kUnreadableKinds) {
        kinds.push_back({kind.what, kind.make, kind.reason, false, kind.opens});
    }
    return kinds;
}

class FileReadTest : public testing::Test {
protected:
    ScratchDirs dirs_{"file-read"};
    // Refers to what dirs_ holds, so dirs_ has to be declared, and thus built, first.
    const fs::path& root_ = dirs_.Root();
};

// A read that waits on a FIFO would hang the test: after a guard's time a writer opens and
// closes the FIFO, which frees the read, and the test fails instead.
class FifoWatch {
public:
    // The thread runs from here on, so the guard's time counts from the making of the object.
    explicit FifoWatch(const fs::path& path)
        : path_(path), watch_([this] {
              slowness::Guard guard(2000);
              while (!done_ && !guard.RunOut()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
              if (!done_) {
                  waited_ = true;
                  // Without O_NONBLOCK this open would itself wait if no reader held the FIFO;
                  // with it the open fails at once. The flag waited_ is already set, so a call
                  // that outlasts the guard fails the test either way.
                  int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      close(fd);
                  }
              }
          }) {}
    // A std::thread destroyed while still joinable ends the program, so a test that leaves early
    // must stop it here.
    ~FifoWatch() { Stop(); }
    // True when the read had to be freed.
    bool Stop() {
        done_ = true;
        // False after the first join, which lets the destructor call Stop() again. Since waited_
        // is read after the join, its value is final.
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
    for (const KindCase& c : EveryKind()) {
        SCOPED_TRACE(c.what);
        const fs::path path = root_ / "settings.dat";
        // Takes away what the last kind left, a folder included; when nothing is there it does
        // nothing.
        fs::remove_all(path);
        c.make(path);
        // A kind that opens but has a reason still counts as refused here, because these calls
        // read and do not just open.
        const FileRead expected = c.missing             ? FileRead::kMissing
                                  : c.reason == nullptr ? FileRead::kRead
                                                        : FileRead::kRefused;
        struct Reader {
            const char* name;
            FileRead (*read)(const std::string&, std::vector<uint8_t>*);
        };
        // The limits differ on purpose: twelve bytes fit into 100, while a start of 5 cuts them
        // short, and both must give kRead.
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
            // Starts filled, so that the check for an empty vector below shows that a failed read
            // cleared it.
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
    for (const KindCase& c : EveryKind()) {
        SCOPED_TRACE(c.what);
        const fs::path path = root_ / "Title.ogg";
        fs::remove_all(path);
        c.make(path);
        // False for a kind that opens but cannot be read: it must report size 0, give no bytes and
        // set the stream's error flag.
        const bool file = c.opens && c.reason == nullptr;
        // Neither 12 nor 0, so a size that was never written fails the check below.
        int64_t size = -1;
        std::FILE* stream = nullptr;
        FifoWatch watch(path);
        const std::string said =
            ErrorOutput([&] { stream = platform::OpenFileForReading(path.string(), &size); });
        EXPECT_FALSE(watch.Stop()) << "the open waited on the FIFO";
        EXPECT_EQ(stream != nullptr, c.opens);
        EXPECT_EQ(said.empty(), c.opens || c.missing) << said;
        if (stream != nullptr) {
            EXPECT_EQ(size, file ? 12 : 0);
            char piece[16];
            // Asks for 16 bytes of a file of 12: the read runs into the end, which gives a short
            // count but does not set ferror.
            const size_t got = std::fread(piece, 1, sizeof piece, stream);
            EXPECT_EQ(got, file ? 12u : 0u);
            EXPECT_EQ(std::ferror(stream) != 0, !file) << "a read that fails";
            std::fclose(stream);
        }
    }
}

TEST_F(FileReadTest, AWholeReadRefusesALargerFileWhileAStartReadTakesItsFirstBytes) {
    const fs::path path = root_ / "registry.ini";
    // The unnamed stream closes at the end of this statement, so all 70000 bytes are written
    // before the read.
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
    // The vector still holds 70000 bytes from the read above; they must be replaced, not added to.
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
    // Only the two control bytes turn into text, 0x1B into \x1b and the new line into \x0a; the
    // bracket, the letters and the slash stay.
    EXPECT_EQ(said, root_.string() +
                        "/\\x1b[31mred\\x0aline: cannot be read (a folder, not a file); the game "
                        "goes on without it\n");
}

TEST_F(FileReadTest, OnlyNothingOrARegularFileThatReadsMayBeReplaced) {
    for (const KindCase& c : EveryKind()) {
        SCOPED_TRACE(c.what);
        const fs::path path = root_ / "hs.dat";
        fs::remove_all(path);
        c.make(path);
        // Not empty at first, so a yes has to clear it and a no has to leave some text in it.
        std::string why = "unset";
        FifoWatch watch(path);
        const bool may = platform::MayReplace(path.string(), &why);
        EXPECT_FALSE(watch.Stop()) << "the look waited on the FIFO";
        const bool expected = c.reason == nullptr;
        EXPECT_EQ(may, expected);
        EXPECT_EQ(why.empty(), expected) << why;
    }
    std::string why;
    EXPECT_FALSE(platform::MayReplace("", &why)) << "no place to keep it";
    EXPECT_FALSE(why.empty());
}

}  // namespace
