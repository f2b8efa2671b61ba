/*
 * Holds 16-bit pictures and copies rectangles between them, skipping the drawing when a frame
 * repeats the one before. A fill or an opaque copy over the whole surface goes to LayBackdrop; if
 * it equals the last backdrop, nothing is written and the copies that follow are checked in order
 * against the previous list. While that check is open the pixels may still show copies not drawn
 * again, so Settle has to run before they are read or changed. Keyed copies use per-row lists of
 * opaque runs, rebuilt on demand once runsValid_ is cleared.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "platform/faults.h"

namespace platform {
namespace {

std::atomic<int> failingCreates{0};

// The surfaces that exist, by id: a copy remembered over a backdrop can be drawn again only
// while its sheet does.
std::mutex liveMutex;
uint64_t lastId = 0;
// The set is a function's own static so that it exists at the first call, whenever that comes.
// Callers hold liveMutex while they use the reference.
std::unordered_set<uint64_t>& LiveIds() {
    static std::unordered_set<uint64_t> ids;
    return ids;
}

uint64_t Born() {
    std::lock_guard lock(liveMutex);
    LiveIds().insert(++lastId);
    return lastId;
}

bool Alive(uint64_t id) {
    std::lock_guard lock(liveMutex);
    return LiveIds().count(id) != 0;
}

bool ConsumeFailingCreate() {
    int left = failingCreates.load();
    while (left > 0) {
        // A failed exchange reloads left with the current count, so the loop tests it again.
        // Threads creating at once each use up their own failure, and the count is not taken below
        // 0.
        if (failingCreates.compare_exchange_weak(left, left - 1)) {
            return true;
        }
    }
    return false;
}

// Rows with more runs than this find the first one a copy needs by bisection.
constexpr ptrdiff_t kLinearRunSearch = 8;

bool RectInside(const Rect& r, int32_t width, int32_t height) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width &&
           r.bottom <= height;
}

}  // namespace

std::unique_ptr<Surface> Surface::Create(int32_t width, int32_t height) {
    // The upper limit keeps a run's start and length within their uint16_t fields: a row of 65535
    // opaque pixels is the run 0, 65535. A size refused here does not use up one of the test
    // switch's failures.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        return nullptr;
    }
    if (ConsumeFailingCreate()) {
        return nullptr;
    }
    return std::unique_ptr<Surface>(new Surface(width, height));
}

void Surface::FailNextCreates(int count) {
    failingCreates.store(count);
}

Surface::Surface(int32_t width, int32_t height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * height, 0),
      id_(Born()),
      rowsWritten_(static_cast<size_t>(height), 1) {}

Surface::~Surface() {
    std::lock_guard lock(liveMutex);
    LiveIds().erase(id_);
}

bool Surface::Backdrop::SameAs(const Backdrop& o) const {
    // The right and bottom edges need no comparison: a backdrop picture covers the whole surface,
    // so its size is fixed.
    return laid && o.laid && picture == o.picture &&
           (picture ? source == o.source && version == o.version && rect.left == o.rect.left &&
                          rect.top == o.rect.top
                    : color == o.color);
}

bool Surface::Drawn::SameAs(const Drawn& o) const {
    return source == o.source && version == o.version && rect.left == o.rect.left &&
           rect.top == o.rect.top && rect.right == o.rect.right && rect.bottom == o.rect.bottom &&
           x == o.x && y == o.y && keyed == o.keyed;
}

const uint16_t* Surface::Pixels() const {
    SettleForALook();
    return pixels_.data();
}

uint16_t* Surface::MutablePixels() {
    // Settle comes before WrittenAll, which throws the comparison's lists away; the other way
    // round, copies not drawn again would stay in the pixels. The write is counted at this call,
    // not when the caller stores pixels.
    Settle();
    runsValid_.store(false);
    WrittenAll();
    return pixels_.data();
}

void Surface::TakeWrittenRows(std::vector<uint8_t>* rows) {
    // Settling may rewrite rows, so it runs before the flags are read.
    Settle();
    rows->assign(rowsWritten_.begin(), rowsWritten_.end());
    std::fill(rowsWritten_.begin(), rowsWritten_.end(), 0);
}

void Surface::Written(const Rect& area) {
    ++version_;
    std::fill(rowsWritten_.begin() + area.top, rowsWritten_.begin() + area.bottom, 1);
}

// Written where nobody says: what lies over the backdrop is no longer known.
void Surface::WrittenAll() {
    ++version_;
    std::fill(rowsWritten_.begin(), rowsWritten_.end(), 1);
    backdrop_ = Backdrop{};
    drawn_.clear();
    replay_.clear();
    replaying_ = false;
}

// Whether every pixel of the rectangle differs from the key: in each row, one run of
// opaque pixels covers it.
bool Surface::OpaqueOver(const Rect& source) const {
    EnsureRuns();
    for (int32_t row = source.top; row < source.bottom; ++row) {
        const Run* run = runs_.data() + rowRuns_[row];
        const Run* end = runs_.data() + rowRuns_[row + 1];
        // A row's runs are in rising order and apart, so bisection finds the first that ends
        // beyond the left edge. A run starting at 5 with length 10 covers columns 5 to 14: a
        // source with left 5 and right 15 passes, one with right 16 fails.
        run = std::partition_point(run, end, [left = source.left](const Run& r) {
            return r.start + r.length <= left;
        });
        if (run == end || run->start > source.left || run->start + run->length < source.right) {
            return false;
        }
    }
    return true;
}

// The same backdrop again: the copies over it are compared as they come. Another one:
// laid whole.
void Surface::LayBackdrop(const Backdrop& backdrop, const Surface* from) {
    if (backdrop_.SameAs(backdrop)) {
        // Closes a comparison still open from the time before: drawn_ must describe what the
        // pixels hold before it becomes the list to compare with.
        Settle();
        replay_.swap(drawn_);
        drawn_.clear();
        matched_ = 0;
        replaying_ = true;
        return;
    }
    if (from == nullptr) {
        std::fill(pixels_.begin(), pixels_.end(), backdrop.color);
        backdropPixels_.clear();
    } else {
        CopyRows(*from, backdrop.rect, 0, 0);
        backdropPixels_ = pixels_;
    }
    WrittenAll();
    backdrop_ = backdrop;
}

// A look at the pixels, or a write the comparison cannot follow, comes while the copies
// over the backdrop are being compared: the last time's that were not drawn again go.
void Surface::Settle() {
    if (!replaying_) {
        return;
    }
    replaying_ = false;
    // Every copy of the last time was drawn again, so the pixels are already right. The version
    // stays as it was, which lets copies taken from this surface go on matching elsewhere.
    if (matched_ == replay_.size()) {
        return;
    }
    // The rectangle the copies not drawn again covered gets the backdrop back, then the
    // copies drawn again so far, in their order, cut to it.
    Rect area{width_, height_, 0, 0};
    for (size_t i = matched_; i < replay_.size(); ++i) {
        const Drawn& d = replay_[i];
        area = Rect{std::min(area.left, d.x), std::min(area.top, d.y),
                    std::max(area.right, d.x + d.rect.right - d.rect.left),
                    std::max(area.bottom, d.y + d.rect.bottom - d.rect.top)};
    }
    for (int32_t y = area.top; y < area.bottom; ++y) {
        uint16_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        if (backdrop_.picture) {
            std::memcpy(row + area.left, backdropPixels_.data() + (row - pixels_.data()) + area.left,
                        static_cast<size_t>(area.right - area.left) * 2);
        } else {
            std::fill(row + area.left, row + area.right, backdrop_.color);
        }
    }
    for (size_t i = 0; i < matched_; ++i) {
        const Drawn& d = drawn_[i];
        Rect to{std::max(area.left, d.x), std::max(area.top, d.y),
                std::min(area.right, d.x + d.rect.right - d.rect.left),
                std::min(area.bottom, d.y + d.rect.bottom - d.rect.top)};
        // A sheet freed since cannot be drawn again; no frame of its own drew over this
        // one then.
        if (to.left >= to.right || to.top >= to.bottom || !Alive(d.source)) {
            continue;
        }
        // What is cut from the destination is cut from the source as well: a copy from column 10
        // to x 100, with the area starting at 105, is drawn from column 15.
        const Rect cut{d.rect.left + to.left - d.x, d.rect.top + to.top - d.y,
                       d.rect.left + to.right - d.x, d.rect.top + to.bottom - d.y};
        DrawPixels(*d.from, cut, to.left, to.top, d.keyed);
    }
    Written(area);
    replay_.clear();
}

void Surface::SettleForALook() const {
    if (replaying_) {
        const_cast<Surface*>(this)->Settle();
    }
}

void Surface::DrawPixels(const Surface& from, const Rect& source, int32_t x, int32_t y, bool keyed) {
    if (keyed) {
        CopyRuns(from, source, x, y);
    } else {
        CopyRows(from, source, x, y);
    }
}

Result Surface::Fill(uint16_t color) {
    if (lost_) {
        return kSurfaceLost;
    }
    if (FaultFires(Fault::kSurfaceFill)) {
        return kFail;
    }
    Backdrop backdrop;
    backdrop.laid = true;
    backdrop.color = color;
    LayBackdrop(backdrop, nullptr);
    runsValid_.store(false);
    return kOk;
}

void Surface::SetColorKey(uint16_t key) {
    // Under the lock the key cannot change between RebuildRuns reading it and EnsureRuns marking
    // the runs valid, which would pass old runs off as the new key's.
    std::lock_guard lock(runsMutex_);
    if (colorKey_.exchange(key) != key) {
        runsValid_.store(false);
    }
}

Result Surface::Lock(LockedPixels* out, LockMode mode) {
    if (lost_) {
        return kSurfaceLost;
    }
    out->pixels = pixels_.data();
    out->pitch = width_ * 2;
    out->redMask = 0xF800;
    out->greenMask = 0x07E0;
    out->blueMask = 0x001F;
    Settle();
    if (mode == LockMode::kReadWrite) {
        writeLocked_.store(true);
        WrittenAll();
    }
    return kOk;
}

void Surface::Unlock() {
    // The exchange clears the flag as it reads it, so the Unlock of a later read-only lock keeps
    // the runs.
    if (writeLocked_.exchange(false)) {
        runsValid_.store(false);
    }
}

Result Surface::Restore() {
    lost_ = false;
    return kOk;
}

Result Surface::Copy(const Surface& from, const Rect& source, int32_t x, int32_t y, bool keyed) {
    if (lost_ || from.lost_) {
        return kSurfaceLost;
    }
    if (!RectInside(source, from.width_, from.height_)) {
        return kInvalidRect;
    }
    Rect dest{x, y, x + source.right - source.left, y + source.bottom - source.top};
    if (!RectInside(dest, width_, height_)) {
        return kInvalidRect;
    }
    // The source settles before its version is read or its runs are used, because settling can
    // rewrite its pixels and raise the version.
    from.SettleForALook();
    const bool whole = x == 0 && y == 0 && dest.right == width_ && dest.bottom == height_;
    if (whole && &from != this && (!keyed || from.OpaqueOver(source))) {
        Backdrop backdrop;
        backdrop.laid = true;
        backdrop.picture = true;
        backdrop.source = from.id_;
        backdrop.version = from.version_.load();
        backdrop.rect = source;
        LayBackdrop(backdrop, &from);
        runsValid_.store(false);
        return kOk;
    }
    if (&from == this) {
        // Within itself: nothing the comparison can follow.
        Settle();
        DrawPixels(from, source, x, y, keyed);
        WrittenAll();
        runsValid_.store(false);
        return kOk;
    }
    const Drawn drawn{&from, from.id_, from.version_.load(), source, x, y, keyed};
    if (replaying_) {
        // Copies are matched by their place in the list. With A, B, C last time and A, C now, C
        // meets B and fails: Settle restores the area of B and C, redraws A where it reaches in,
        // and C is then drawn the ordinary way.
        if (matched_ < replay_.size() && replay_[matched_].SameAs(drawn)) {
            ++matched_;
            drawn_.push_back(drawn);
            return kOk;  // already there
        }
        Settle();
    }
    DrawPixels(from, source, x, y, keyed);
    Written(dest);
    if (backdrop_.laid) {
        drawn_.push_back(drawn);
    }
    runsValid_.store(false);
    return kOk;
}

void Surface::CopyRows(const Surface& from, const Rect& source, int32_t x, int32_t y) {
    const size_t bytes = static_cast<size_t>(source.right - source.left) * 2;
    const int32_t rows = source.bottom - source.top;
    // Bottom-up when copying down within one surface, so no row is overwritten unread.
    const bool upward = &from == this && y > source.top;
    for (int32_t i = 0; i < rows; ++i) {
        int32_t row = upward ? rows - 1 - i : i;
        const uint16_t* src =
            from.pixels_.data() + static_cast<size_t>(source.top + row) * from.width_ + source.left;
        uint16_t* dst = pixels_.data() + static_cast<size_t>(y + row) * width_ + x;
        std::memmove(dst, src, bytes);
    }
}

void Surface::CopyRuns(const Surface& from, const Rect& source, int32_t x, int32_t y) {
    from.EnsureRuns();
    const int32_t shift = x - source.left;  // destination column of the sheet's column 0
    const Run* runs = from.runs_.data();
    for (int32_t row = source.top; row < source.bottom; ++row) {
        const uint16_t* src = from.pixels_.data() + static_cast<size_t>(row) * from.width_;
        uint16_t* dst = pixels_.data() + static_cast<size_t>(y + row - source.top) * width_;
        const Run* run = runs + from.rowRuns_[row];
        const Run* end = runs + from.rowRuns_[row + 1];
        // With source.left at 0 no run ends before it, so there is nothing to search for. Short
        // rows are walked instead, and the test of first against last drops the runs left of the
        // source.
        if (source.left > 0 && end - run > kLinearRunSearch) {
            run = std::partition_point(run, end, [left = source.left](const Run& r) {
                return r.start + r.length <= left;
            });
        }
        for (; run != end && run->start < source.right; ++run) {
            // A run over columns 5 to 14, with a source from 10 to 20 drawn at x 100, is cut to
            // first 10 and last 15; shift is 90, so five pixels land on columns 100 to 104.
            int32_t first = std::max<int32_t>(run->start, source.left);
            int32_t last = std::min<int32_t>(run->start + run->length, source.right);
            if (first < last) {
                std::memcpy(dst + first + shift, src + first,
                            static_cast<size_t>(last - first) * 2);
            }
        }
    }
}

void Surface::EnsureRuns() const {
    // The acquire pairs with the release store below, so a thread that sees true also sees the
    // finished lists. The second test, under the lock, keeps a thread that waited from building
    // them again.
    if (runsValid_.load(std::memory_order_acquire)) {
        return;
    }
    std::lock_guard lock(runsMutex_);
    if (!runsValid_.load()) {
        RebuildRuns();
        runsValid_.store(true, std::memory_order_release);
    }
}

void Surface::RebuildRuns() const {
    // Called with runsMutex_ held. With key 0, a row of 0 0 7 7 0 9 gives two runs: start 2 length
    // 2, and start 5 length 1.
    const uint16_t key = colorKey_;
    runs_.clear();
    rowRuns_.assign(static_cast<size_t>(height_) + 1, 0);
    for (int32_t row = 0; row < height_; ++row) {
        rowRuns_[row] = static_cast<uint32_t>(runs_.size());
        const uint16_t* p = pixels_.data() + static_cast<size_t>(row) * width_;
        int32_t i = 0;
        while (i < width_) {
            while (i < width_ && p[i] == key) {
                ++i;
            }
            int32_t start = i;
            while (i < width_ && p[i] != key) {
                ++i;
            }
            if (i > start) {
                runs_.push_back(
                    Run{static_cast<uint16_t>(start), static_cast<uint16_t>(i - start)});
            }
        }
    }
    // The extra entry gives the last row its end. A row without opaque pixels has the same entry
    // as the row after it, so its range is empty.
    rowRuns_[height_] = static_cast<uint32_t>(runs_.size());
}

}  // namespace platform
