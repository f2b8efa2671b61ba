#pragma once
// Off-screen pictures in the display's 16-bit 5-6-5 format, owned by us: plain pixel
// arrays any thread may draw into. Results follow the codes the game acts on.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

using Result = int32_t;
constexpr Result kOk = 0;
constexpr Result kSurfaceLost = static_cast<Result>(0x887601C2);
constexpr Result kFail = static_cast<Result>(0x80004005);
constexpr Result kInvalidRect = static_cast<Result>(0x88760096);

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// What a lock hands out: the first pixel, the pitch in bytes and the colour masks.
struct LockedPixels {
    uint16_t* pixels = nullptr;
    int32_t pitch = 0;
    uint32_t redMask = 0xF800;
    uint32_t greenMask = 0x07E0;
    uint32_t blueMask = 0x001F;
};

// A read-only lock (the collision test's) keeps the keyed-copy runs; a read-write lock
// has them rebuilt before the next keyed copy from this surface.
enum class LockMode { kReadWrite, kReadOnly };

class Surface {
public:
    ~Surface();
    // Null when the surface cannot be made (a size of 0, or the test switch below).
    static std::unique_ptr<Surface> Create(int32_t width, int32_t height);

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Fills the whole surface with one colour.
    Result Fill(uint16_t color);

    // Copies `source` rectangle of `from` to (x, y) here, keyed by `from`'s colour key when
    // `keyed` is set. A rectangle that is empty, inverted, or leaves either surface is
    // refused with kInvalidRect and nothing is copied. A lost surface gives kSurfaceLost.
    // A fill, or a copy that covers this whole surface with opaque pixels (a screen's
    // background), is its backdrop. When the same backdrop is laid again, the copies drawn
    // over it are compared with those drawn over it the last time: as long as they are the
    // same (the same pixels of the same unchanged sheet to the same place), the surface
    // already holds them and nothing is written. At the first that differs, or when anyone
    // looks at the pixels, the backdrop is put back under the last time's copies that were
    // not drawn again and the ones that were are drawn there again: the pixels are always
    // what drawing everything anew would give.
    Result Copy(const Surface& from, const Rect& source, int32_t x, int32_t y, bool keyed);

    // The source colour key used by keyed copies from this surface.
    void SetColorKey(uint16_t key);
    uint16_t ColorKey() const { return colorKey_; }

    // Lock for direct pixel access; Unlock after writing.
    Result Lock(LockedPixels* out, LockMode mode = LockMode::kReadWrite);
    void Unlock();

    // Surfaces are never lost on this platform; tests mark one lost to reach those paths.
    bool IsLost() const { return lost_; }
    Result Restore();
    void MarkLost() { lost_ = true; }

    // Test switch: the next `count` calls of Create fail.
    static void FailNextCreates(int count);

    // The pixels, row by row (width pixels per row, no padding). Writing through
    // MutablePixels has the keyed-copy runs rebuilt before the next keyed copy.
    const uint16_t* Pixels() const;
    uint16_t* MutablePixels();

    // Which surface this is: no two surfaces of the run have the same.
    uint64_t Id() const { return id_; }
    // Counts the writes to the pixels: unchanged, the pixels are as they were.
    uint64_t Version() const { return version_.load(); }
    // The drawing thread's: which rows were written since the last call (one flag a row,
    // into `rows`, which it resizes), and none from now on. A new surface has every row
    // written.
    void TakeWrittenRows(std::vector<uint8_t>* rows);

private:
    // Per row, the opaque runs of pixels that differ from the colour key.
    struct Run {
        uint16_t start;
        uint16_t length;
    };

    // What the whole surface was last covered with: a fill of one colour, or a picture
    // (its surface, that surface's version then, the rectangle taken from it).
    struct Backdrop {
        bool laid = false;
        bool picture = false;
        uint16_t color = 0;
        uint64_t source = 0;
        uint64_t version = 0;
        Rect rect;
        bool SameAs(const Backdrop& other) const;
    };
    // One copy drawn over the backdrop.
    struct Drawn {
        const Surface* from;
        uint64_t source;
        uint64_t version;
        Rect rect;
        int32_t x;
        int32_t y;
        bool keyed;
        bool SameAs(const Drawn& other) const;
    };

    Surface(int32_t width, int32_t height);
    void Written(const Rect& area);
    void WrittenAll();
    bool OpaqueOver(const Rect& source) const;
    void LayBackdrop(const Backdrop& backdrop, const Surface* from);
    void Settle();
    void SettleForALook() const;
    void DrawPixels(const Surface& from, const Rect& source, int32_t x, int32_t y, bool keyed);
    void EnsureRuns() const;
    void RebuildRuns() const;
    void CopyRows(const Surface& from, const Rect& source, int32_t x, int32_t y);
    void CopyRuns(const Surface& from, const Rect& source, int32_t x, int32_t y);

    int32_t width_;
    int32_t height_;
    std::vector<uint16_t> pixels_;
    const uint64_t id_;
    std::atomic<uint64_t> version_{0};
    std::vector<uint8_t> rowsWritten_;
    Backdrop backdrop_;
    std::vector<uint16_t> backdropPixels_;  // a picture backdrop's, to put back from
    std::vector<Drawn> drawn_;              // drawn over the backdrop since it was laid
    std::vector<Drawn> replay_;             // drawn over it the time before, being compared
    size_t matched_ = 0;                    // how many of those were drawn again
    std::atomic<bool> replaying_{false};
    std::atomic<uint16_t> colorKey_{0};
    std::atomic<bool> lost_{false};
    std::atomic<bool> writeLocked_{false};

    mutable std::mutex runsMutex_;
    mutable std::atomic<bool> runsValid_{false};
    mutable std::vector<Run> runs_;
    mutable std::vector<uint32_t> rowRuns_;  // runs of row y: rowRuns_[y] .. rowRuns_[y + 1]
};

}  // namespace platform
