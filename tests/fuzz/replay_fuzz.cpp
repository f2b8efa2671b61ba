// A replay as a friend may send it: any length, any bytes. Either it says in one line why it
// cannot be read, or it is a game that can be: every level's ticks walk to the count it
// was read with, and the game coded again from what was read reads back the same. Reading
// never holds more than sixteen times the file at once (the allocations are counted).
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

#include "fuzz_support.h"
#include "persist/replay_file.h"

namespace {

constexpr uint64_t kMostTicksWalked = 1000000;

// The bytes allocated and not yet freed while `counting`, and the most of them at once.
bool counting = false;
size_t live = 0;
size_t peak = 0;

struct Counted {
    size_t size;
    size_t pad;  // keeps what follows aligned for any type
};

}  // namespace

// Every form of new and delete but the over-aligned ones (which nothing here uses) goes
// through these two.
namespace {

void* Allocate(size_t size) noexcept {
    Counted* block = static_cast<Counted*>(std::malloc(sizeof(Counted) + size));
    if (block == nullptr) {
        return nullptr;
    }
    block->size = size;
    if (counting) {
        live += size;
        peak = live > peak ? live : peak;
    }
    return block + 1;
}

void Free(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    Counted* block = static_cast<Counted*>(pointer) - 1;
    if (counting) {
        live -= block->size < live ? block->size : live;
    }
    std::free(block);
}

void* AllocateOrThrow(size_t size) {
    void* pointer = Allocate(size);
    if (pointer == nullptr) {
        throw std::bad_alloc();
    }
    return pointer;
}

}  // namespace

void* operator new(size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* pointer) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer) noexcept {
    Free(pointer);
}
void operator delete(void* pointer, size_t) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer, size_t) noexcept {
    Free(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    Free(pointer);
}

namespace {

std::vector<ReplayTick> TicksOf(const Replay& replay, const ReplayLevel& level) {
    std::vector<ReplayTick> ticks;
    ReplayTicks reader(replay, level);
    for (ReplayTick tick; reader.Next(&tick);) {
        ticks.push_back(tick);
    }
    return ticks;
}

// The game as the recorder would code it, a chunk a level.
std::vector<uint8_t> CodedAgain(const Replay& replay) {
    std::vector<uint8_t> file = ReplayFileStart(replay.header);
    ReplayEncoder encoder;
    for (const ReplayLevel& level : replay.levels) {
        encoder.LevelStart(level.start);
        for (const ReplayTick& tick : TicksOf(replay, level)) {
            encoder.Shift(tick.shift);
            encoder.Tick(tick.step, tick.keys);
        }
        if (level.end.has_value()) {
            encoder.LevelEnd(*level.end);
        }
        AppendReplayChunk(&file, encoder.Take());
    }
    if (replay.end.has_value()) {
        encoder.End(*replay.end);
        AppendReplayChunk(&file, encoder.Take());
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    live = 0;
    peak = 0;
    counting = true;
    const ReplayRead read = ReadReplay(std::span<const uint8_t>(data, size));
    counting = false;
    FUZZ_CHECK(peak <= 16 * size + 4096);
    if (!read.replay.has_value()) {
        FUZZ_CHECK(!read.problem.empty() && read.problem.find('\n') == std::string::npos);
        return 0;
    }
    const Replay& replay = *read.replay;
    FUZZ_CHECK(replay.items.size() <= size);
    FUZZ_CHECK(replay.end.has_value() == replay.stop.empty());
    // Runs of repeats can make a few bytes into billions of ticks: walking those would only
    // take long.
    uint64_t ticks = 0;
    for (const ReplayLevel& level : replay.levels) {
        ticks += level.ticks;
    }
    if (ticks > kMostTicksWalked) {
        return 0;
    }
    for (const ReplayLevel& level : replay.levels) {
        const std::vector<ReplayTick> walked = TicksOf(replay, level);
        FUZZ_CHECK(walked.size() == level.ticks);
        for (const ReplayTick& tick : walked) {
            FUZZ_CHECK(tick.keys <= kReplayKeys);
        }
    }
    const ReplayRead again = ReadReplay(CodedAgain(replay));
    FUZZ_CHECK(again.replay.has_value());
    FUZZ_CHECK(again.replay->header == replay.header);
    FUZZ_CHECK(again.replay->levels.size() == replay.levels.size());
    for (size_t i = 0; i < replay.levels.size(); ++i) {
        const ReplayLevel& was = replay.levels[i];
        const ReplayLevel& now = again.replay->levels[i];
        FUZZ_CHECK(now.start == was.start && now.end == was.end && now.ticks == was.ticks);
        FUZZ_CHECK(TicksOf(*again.replay, now) == TicksOf(replay, was));
    }
    FUZZ_CHECK(again.replay->end == replay.end);
    return 0;
}
