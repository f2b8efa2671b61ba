/*
 * Keeps 16-bit pictures as plain pixel arrays and copies rectangles between them, either whole or
 * leaving out the source's key colour. A keyed copy tests no pixels itself: it follows a table of
 * opaque runs kept with the source surface. Writing pixels or changing the key only marks that
 * table stale, and the next keyed copy from the surface rebuilds it under a mutex. A refused copy
 * changes neither the pixels nor the mark.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/faults.h"

namespace platform {
namespace {

std::atomic<int> failingCreates{0};

// Takes one planned failure, if one is left. A failed exchange reloads the count into left, so two
// threads cannot both use up the last one: a count of 2 fails two calls and the third finds 0.
bool ConsumeFailingCreate() {
    int left = failingCreates.load();
    while (left > 0) {
        if (failingCreates.compare_exchange_weak(left, left - 1)) {
            return true;
        }
    }
    return false;
}

// Rows with more runs than this find the first one a copy needs by bisection.
constexpr ptrdiff_t kLinearRunSearch = 8;

// Right and bottom lie one past the last pixel, so on a surface 640 wide a right of 640 still
// fits. The strict comparisons turn away empty and inverted rectangles.
bool RectInside(const Rect& r, int32_t width, int32_t height) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width &&
           r.bottom <= height;
}

}  // namespace

std::unique_ptr<Surface> Surface::Create(int32_t width, int32_t height) {
    // The upper limit comes from Run, whose start and length are 16 bits: an opaque row of 65535
    // pixels fits, one of 65536 would wrap to length 0.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        return nullptr;
    }
    // Tested after the size, so a call with a bad size does not use up a planned failure.
    if (ConsumeFailingCreate()) {
        return nullptr;
    }
    return std::unique_ptr<Surface>(new Surface(width, height));
}

void Surface::FailNextCreates(int count) {
    failingCreates.store(count);
}

Surface::Surface(int32_t width, int32_t height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {}

uint16_t* Surface::MutablePixels() {
    // The mark is set when the pointer is handed out, not when it is written through. After a
    // keyed copy from this surface, ask for the pointer again before writing more, or the rebuilt
    // runs stay as they are.
    runsValid_.store(false);
    return pixels_.data();
}

Result Surface::Fill(uint16_t color) {
    if (lost_) {
        return kSurfaceLost;
    }
    if (FaultFires(Fault::kSurfaceFill)) {
        return kFail;
    }
    // memset repeats a single byte, so it serves only colours whose two bytes are equal, such as
    // 0x0000 or 0xFFFF; 0xF800 takes the slower fill.
    if ((color >> 8) == (color & 0xFF)) {
        std::memset(pixels_.data(), color & 0xFF, pixels_.size() * 2);
    } else {
        std::fill(pixels_.begin(), pixels_.end(), color);
    }
    runsValid_.store(false);
    return kOk;
}

void Surface::SetColorKey(uint16_t key) {
    // EnsureRuns holds the same mutex while it rebuilds. Without it here, a key changed in
    // mid-build could have its stale mark overwritten, leaving runs for the old key marked valid.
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
    if (mode == LockMode::kReadWrite) {
        writeLocked_.store(true);
    }
    return kOk;
}

void Surface::Unlock() {
    // The runs go stale here rather than in Lock, because the writing happens in between. After a
    // read-only lock the flag is false and the runs are kept.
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
    // Nothing is clipped: a 32 by 32 source sent to x 100 needs columns 100 to 131 to exist here,
    // or the whole copy is refused.
    Rect dest{x, y, x + source.right - source.left, y + source.bottom - source.top};
    if (!RectInside(dest, width_, height_)) {
        return kInvalidRect;
    }
    if (keyed) {
        CopyRuns(from, source, x, y);
    } else {
        CopyRows(from, source, x, y);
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
        // Within one surface and one row the two spans can overlap sideways, which the row order
        // does not help with; memmove allows it.
        std::memmove(dst, src, bytes);
    }
}

// Cuts each source row's runs to the rectangle and copies what remains. With source columns 16 to
// 24 and x 100, shift is 84; a run of 20 pixels from column 10 is cut to 16..24 and lands at
// column 100.
void Surface::CopyRuns(const Surface& from, const Rect& source, int32_t x, int32_t y) {
    from.EnsureRuns();
    const int32_t shift = x - source.left;  // destination column of the sheet's column 0
    const Run* runs = from.runs_.data();
    for (int32_t row = source.top; row < source.bottom; ++row) {
        const uint16_t* src = from.pixels_.data() + static_cast<size_t>(row) * from.width_;
        uint16_t* dst = pixels_.data() + static_cast<size_t>(y + row - source.top) * width_;
        const Run* run = runs + from.rowRuns_[row];
        const Run* end = runs + from.rowRuns_[row + 1];
        // Runs are in column order and do not overlap, so those ending at or before the left edge
        // come first and bisection can skip them. A left edge of 0 has none to skip.
        if (source.left > 0 && end - run > kLinearRunSearch) {
            run = std::partition_point(run, end, [left = source.left](const Run& r) {
                return r.start + r.length <= left;
            });
        }
        for (; run != end && run->start < source.right; ++run) {
            int32_t first = std::max<int32_t>(run->start, source.left);
            int32_t last = std::min<int32_t>(run->start + run->length, source.right);
            // The linear walk also meets runs that end left of the rectangle; for these last is
            // not above first.
            if (first < last) {
                std::memcpy(dst + first + shift, src + first,
                            static_cast<size_t>(last - first) * 2);
            }
        }
    }
}

void Surface::EnsureRuns() const {
    // The acquire pairs with the release below: a thread that sees true also sees the finished
    // tables, without taking the mutex.
    if (runsValid_.load(std::memory_order_acquire)) {
        return;
    }
    std::lock_guard lock(runsMutex_);
    // Another thread may have built the runs while this one waited for the mutex.
    if (!runsValid_.load()) {
        RebuildRuns();
        runsValid_.store(true, std::memory_order_release);
    }
}

// Stores the runs of all rows in one list, with each row's first index beside it. A row of key,
// key, A, A, key, B gives the runs (2, 2) and (5, 1). Called with runsMutex_ held.
void Surface::RebuildRuns() const {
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
            // Key pixels at the end of a row leave start at the width, with no run to add. A row
            // of key pixels alone thus has equal first and end indices.
            if (i > start) {
                runs_.push_back(
                    Run{static_cast<uint16_t>(start), static_cast<uint16_t>(i - start)});
            }
        }
    }
    // The extra entry closes the last row, so a reader can use row + 1 without a special case.
    rowRuns_[height_] = static_cast<uint32_t>(runs_.size());
}

}  // namespace platform
