#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/faults.h"

namespace platform {
namespace {

std::atomic<int> failingCreates{0};
std::atomic<uint64_t> lastId{0};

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

bool RectInside(const Rect& r, int32_t width, int32_t height) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width &&
           r.bottom <= height;
}

}  // namespace

std::unique_ptr<Surface> Surface::Create(int32_t width, int32_t height) {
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
      id_(++lastId),
      rowsWritten_(static_cast<size_t>(height), 1),
      overwritten_(static_cast<size_t>(height), Span{width, 0}) {}

uint16_t* Surface::MutablePixels() {
    runsValid_.store(false);
    WrittenAll();
    return pixels_.data();
}

void Surface::TakeWrittenRows(std::vector<uint8_t>* rows) {
    rows->assign(rowsWritten_.begin(), rowsWritten_.end());
    std::fill(rowsWritten_.begin(), rowsWritten_.end(), 0);
}

void Surface::Written(const Rect& area) {
    ++version_;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        rowsWritten_[y] = 1;
        Span& span = overwritten_[y];
        span.left = std::min(span.left, area.left);
        span.right = std::max(span.right, area.right);
    }
}

// Written where nobody says: the backdrop can no longer be told from what lies over it.
void Surface::WrittenAll() {
    ++version_;
    std::fill(rowsWritten_.begin(), rowsWritten_.end(), 1);
    backdrop_ = Backdrop{};
}

// Whether every pixel of the rectangle differs from the key: in each row, one run of
// opaque pixels covers it.
bool Surface::OpaqueOver(const Rect& source) const {
    EnsureRuns();
    for (int32_t row = source.top; row < source.bottom; ++row) {
        const Run* run = runs_.data() + rowRuns_[row];
        const Run* end = runs_.data() + rowRuns_[row + 1];
        run = std::partition_point(run, end, [left = source.left](const Run& r) {
            return r.start + r.length <= left;
        });
        if (run == end || run->start > source.left || run->start + run->length < source.right) {
            return false;
        }
    }
    return true;
}

// Copies the whole-surface picture, or, over the same one unchanged, only what was drawn
// over it since it was laid.
void Surface::LayBackdrop(const Surface& from, const Rect& source) {
    const Backdrop backdrop{from.id_, from.version_.load(), source};
    const bool same = backdrop_.source == backdrop.source &&
                      backdrop_.version == backdrop.version &&
                      backdrop_.rect.left == source.left && backdrop_.rect.top == source.top;
    ++version_;
    for (int32_t y = 0; y < height_; ++y) {
        Span& span = overwritten_[y];
        const int32_t left = same ? span.left : 0;
        const int32_t right = same ? span.right : width_;
        if (left < right) {
            std::memcpy(pixels_.data() + static_cast<size_t>(y) * width_ + left,
                        from.pixels_.data() +
                            static_cast<size_t>(source.top + y) * from.width_ + source.left + left,
                        static_cast<size_t>(right - left) * 2);
            rowsWritten_[y] = 1;
        }
        span = Span{width_, 0};
    }
    backdrop_ = backdrop;
}

Result Surface::Fill(uint16_t color) {
    if (lost_) {
        return kSurfaceLost;
    }
    if (FaultFires(Fault::kSurfaceFill)) {
        return kFail;
    }
    if ((color >> 8) == (color & 0xFF)) {
        std::memset(pixels_.data(), color & 0xFF, pixels_.size() * 2);
    } else {
        std::fill(pixels_.begin(), pixels_.end(), color);
    }
    runsValid_.store(false);
    WrittenAll();
    return kOk;
}

void Surface::SetColorKey(uint16_t key) {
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
        WrittenAll();
    }
    return kOk;
}

void Surface::Unlock() {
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
    const bool whole = x == 0 && y == 0 && dest.right == width_ && dest.bottom == height_;
    if (whole && &from != this && (!keyed || from.OpaqueOver(source))) {
        LayBackdrop(from, source);
    } else if (keyed) {
        CopyRuns(from, source, x, y);
        Written(dest);
    } else {
        CopyRows(from, source, x, y);
        Written(dest);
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
        if (source.left > 0 && end - run > kLinearRunSearch) {
            run = std::partition_point(run, end, [left = source.left](const Run& r) {
                return r.start + r.length <= left;
            });
        }
        for (; run != end && run->start < source.right; ++run) {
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
    rowRuns_[height_] = static_cast<uint32_t>(runs_.size());
}

}  // namespace platform
