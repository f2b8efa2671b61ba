/*
 * Turns a recorded game into a compact byte stream and back, checking the stream as it reads.
 * ReplayEncoder gathers ticks and level events as tagged items; ReplayFileStart writes the magic,
 * the format and the header chunk, and AppendReplayChunk frames each later batch of items with its
 * length and a checksum. ReadReplay walks the chunks in that order and passes them to
 * ReplayParser, which joins the state of one chunk to the next and notes where each level's ticks
 * lie. The ticks stay encoded in the replay's items, and ReplayTicks decodes them one by one,
 * relying on the parser's checks. Writer and reader must change together, since the fixed order of
 * the fields is all that tells them apart.
 */
#include "persist/replay_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

// The items' first bytes; a byte below kTagRepeat is a short tick.
constexpr uint8_t kTagRepeat = 0x80;
// The tags have the top bit set, which no short tick can have: its five key bits and two step bits
// reach 0x7F at most.
constexpr uint8_t kTagLevelStart = 0x81;
constexpr uint8_t kTagShift = 0x82;
constexpr uint8_t kTagLevelEnd = 0x83;
constexpr uint8_t kTagEnd = 0x84;
constexpr uint8_t kTagLongTick = 0x85;

// A short tick: the keys in the low five bits, the step's excess over 7 ms in the two above.
constexpr uint32_t kShortestStep = 7;
// Two bits give four codes, so steps of 7, 8, 9 and 10 ms fit a short tick; any other step takes a
// long one.
constexpr uint32_t kShortStepCodes = 4;
constexpr int kStepShift = 5;

constexpr size_t kFormatBytes = 2;
constexpr size_t kChecksumBytes = 4;
// The writer cuts a longer text to these two limits and the reader refuses one, so lowering a
// limit makes older files with longer texts unreadable.
constexpr size_t kMaxVersionBytes = 32;
constexpr size_t kMaxNameBytes = 10;

// What a game's records can hold: the lives refill to 3, the score stops at 99999.
constexpr uint64_t kMostLives = 3;
constexpr uint64_t kMostScore = 99999;
// The largest int32_t, so a level that passes this limit is cast to 32 bits without changing.
constexpr uint64_t kMostLevel = 0x7FFFFFFF;
constexpr uint64_t kMostDate = uint64_t{1} << 40;
// A bound far below what 64 bits hold, so that a level's tick count can be added to without
// overflow.
constexpr uint64_t kMostTicks = uint64_t{1} << 40;

// The common reflected CRC-32 (polynomial 0xEDB88320, start value and final XOR all ones), taken a
// byte at a time. The table is built on the first call and shared by the later ones.
uint32_t Crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// --- Writing ---------------------------------------------------------------------------

void PutByte(std::vector<uint8_t>* out, uint8_t byte) {
    out->push_back(byte);
}

// Seven bits a byte, lowest first, with the top bit set on all but the last byte. 300 becomes 0xAC
// 0x02: the low seven bits 0x2C with the top bit added, then 300 >> 7 = 2. Zero still takes one
// byte.
void PutVarint(std::vector<uint8_t>* out, uint64_t value) {
    while (value >= 0x80) {
        out->push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out->push_back(static_cast<uint8_t>(value));
}

// Moves the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
// become 0, 1, 2, 3. Without it -1 would fill all ten bytes of a varint. Unzigzag undoes it.
void PutSigned(std::vector<uint8_t>* out, int64_t value) {
    PutVarint(out, (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void PutU32(std::vector<uint8_t>* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out->push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// The limit counts bytes, not characters, and the length written is the one after the cut, so the
// reader's check of the same limit passes.
void PutText(std::vector<uint8_t>* out, const std::string& text, size_t most) {
    const size_t length = std::min(text.size(), most);
    PutVarint(out, length);
    out->insert(out->end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

// The order here is the one ReplayParser::Header reads. The settings and the random state are
// present just for a custom game, and the flag before them tells the reader whether to expect
// them.
std::vector<uint8_t> HeaderItems(const ReplayHeader& header) {
    std::vector<uint8_t> out;
    PutText(&out, header.version, kMaxVersionBytes);
    PutVarint(&out, static_cast<uint64_t>(header.date));
    PutText(&out, header.name, kMaxNameBytes);
    PutByte(&out, header.custom ? 1 : 0);
    if (header.custom) {
        for (int32_t setting : header.customSettings) {
            PutVarint(&out, static_cast<uint32_t>(setting));
        }
        PutU32(&out, header.customRandomState);
    }
    PutByte(&out, header.cheats);
    PutByte(&out, header.options);
    return out;
}

// --- Reading ---------------------------------------------------------------------------

// A reading position within a span; every read checks what is left, and the first one
// that fails says what it wanted.
class Cursor {
public:
    // A start position must not lie past the end of the span: Left() subtracts without a sign and
    // would wrap to a huge count. The reads keep this true by checking before they advance.
    explicit Cursor(std::span<const uint8_t> bytes, size_t at = 0) : bytes_(bytes), at_(at) {}

    size_t at() const { return at_; }
    bool AtEnd() const { return at_ >= bytes_.size(); }
    size_t Left() const { return bytes_.size() - at_; }

    bool Byte(uint8_t* out) {
        if (AtEnd()) {
            return false;
        }
        *out = bytes_[at_++];
        return true;
    }
    // Fails when the bytes run out or the number needs more than 64 bits. The bytes looked at stay
    // consumed after a failure, so the caller must give up or treat the data as cut, not try
    // again.
    bool Varint(uint64_t* out) {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t byte = 0;
            if (!Byte(&byte)) {
                return false;
            }
            // The tenth byte has room for bit 63 alone. A set continuation bit makes it larger
            // than 1 too, so an eleventh byte is never asked for.
            if (shift == 63 && byte > 1) {
                return false;  // more than 64 bits
            }
            value |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) {
                *out = value;
                return true;
            }
        }
        return false;
    }
    bool U32(uint32_t* out) {
        if (Left() < 4) {
            return false;
        }
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<uint32_t>(bytes_[at_++]) << (8 * i);
        }
        *out = value;
        return true;
    }
    // Gives a view into the cursor's own bytes, not a copy; it is good for as long as they stay in
    // place. On failure the position does not move.
    bool Bytes(size_t count, std::span<const uint8_t>* out) {
        if (Left() < count) {
            return false;
        }
        *out = bytes_.subspan(at_, count);
        at_ += count;
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t at_;
};

// For 5, the half is 2 and the low bit makes the mask all ones, so the result is 2 ^ -1 = -3.
int64_t Unzigzag(uint64_t value) {
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}

// Reads the items of a file into a Replay, stopping at the first fault with its reason.
class ReplayParser {
public:
    // Keeps a reference, so the Replay must outlive the parser. Header comes first, then Chunk for
    // each later chunk in file order, then Finish.
    explicit ReplayParser(Replay* replay) : replay_(*replay) {}

    bool Header(std::span<const uint8_t> items) {
        Cursor in(items);
        ReplayHeader& h = replay_.header;
        uint64_t date = 0;
        uint8_t custom = 0;
        if (!Text(&in, kMaxVersionBytes, &h.version, "version") ||
            !Number(&in, kMostDate, &date, "date") ||
            !Text(&in, kMaxNameBytes, &h.name, "player's name") || !Flag(&in, &custom, "start")) {
            return false;
        }
        h.date = static_cast<int64_t>(date);
        h.custom = custom != 0;
        if (h.custom) {
            for (int i = 0; i < kReplayCustomSettings; ++i) {
                uint64_t value = 0;
                if (!in.Varint(&value)) {
                    return Fault("the header ends inside the custom level's settings");
                }
                // The range check comes before the cast to 32 bits, so a huge number cannot wrap
                // round into the allowed range.
                const auto [lowest, highest] = kCustomRanges[i];
                if (value < static_cast<uint64_t>(lowest) ||
                    value > static_cast<uint64_t>(highest)) {
                    return Fault("custom setting " + std::to_string(i + 1) + " is " +
                                 std::to_string(value) + ", beyond its slider's " +
                                 std::to_string(lowest) + " to " + std::to_string(highest));
                }
                h.customSettings[i] = static_cast<int32_t>(value);
            }
            if (!in.U32(&h.customRandomState)) {
                return Fault("the header ends inside the custom level's random state");
            }
        }
        if (!Bits(&in, kReplayCheats, &h.cheats, "cheat") ||
            !Bits(&in, kReplayOptions, &h.options, "option")) {
            return false;
        }
        // Leftover bytes are a fault, so a field added to the header makes this reader refuse the
        // file; such a change calls for a new format number.
        if (!in.AtEnd()) {
            return Fault("the header has " + std::to_string(in.Left()) + " bytes too many");
        }
        return true;
    }

    // The items of one chunk, already joined to the rest at `from`.
    bool Chunk(size_t from, int chunk) {
        // Made afresh for each chunk, because joining its items may have moved the vector's
        // memory. Positions count from the start of the joined items, not of the file or the
        // chunk, and so do the bytes named in faults. An item cannot run over into the next chunk,
        // which is not joined yet.
        Cursor in(replay_.items, from);
        chunk_ = chunk;
        while (!in.AtEnd()) {
            if (replay_.end.has_value()) {
                return Fault("items follow the game's end");
            }
            const size_t itemAt = in.at();
            // This read cannot fail, as the loop has just seen that a byte is left.
            uint8_t tag = 0;
            in.Byte(&tag);
            if (!Item(&in, tag, itemAt)) {
                return false;
            }
        }
        // A shift and its tick must share a chunk. Otherwise a recording cut at this point would
        // leave a level whose last item is a shift that moves no tick.
        if (shiftPending_) {
            return Fault("a shift of the timers ends chunk " + std::to_string(chunk));
        }
        // Moves the open level's end up to the last whole chunk, so the ticks of a recording that
        // stops in mid-level can still be played.
        if (levelOpen_) {
            replay_.levels.back().ticksTo = in.at();
        }
        return true;
    }

    // After the last chunk: a file that stops before the game's end says where.
    void Finish(const std::string& cut) {
        if (replay_.end.has_value()) {
            return;
        }
        std::string where = "after " + std::to_string(replay_.levels.size()) + " levels";
        if (levelOpen_) {
            const ReplayLevel& level = replay_.levels.back();
            where = "in level " + std::to_string(level.start.level) + " after " +
                    std::to_string(level.ticks) + " ticks";
        }
        // With no cut, the file ended exactly between two chunks. A cut one reads, for example,
        // "cut inside chunk 4, in level 3 after 120 ticks". This is a note on a usable replay, not
        // a fault that rejects it.
        replay_.stop = cut.empty() ? "the recording stops " + where : cut + ", " + where;
    }

    const std::string& problem() const { return problem_; }

private:
    // Returns false so that a check can report and fail in one statement; the callers pass the
    // false up without another Fault, which keeps the first reason.
    bool Fault(const std::string& why) {
        problem_ = why;
        return false;
    }
    bool Cut(const char* what) {
        return Fault(std::string("chunk ") + std::to_string(chunk_) + " ends inside " + what);
    }

    bool Number(Cursor* in, uint64_t most, uint64_t* out, const char* what) {
        if (!in->Varint(out)) {
            return Fault(std::string("the ") + what + " is cut short or too long a number");
        }
        if (*out > most) {
            return Fault(std::string("the ") + what + " " + std::to_string(*out) + " is beyond " +
                         std::to_string(most));
        }
        return true;
    }
    // `most` must not be above INT32_MAX, or the cast could turn a number that passed the check
    // negative.
    bool Int32(Cursor* in, uint64_t most, int32_t* out, const char* what) {
        uint64_t value = 0;
        if (!Number(in, most, &value, what)) {
            return false;
        }
        *out = static_cast<int32_t>(value);
        return true;
    }
    bool Signed32(Cursor* in, int32_t* out, const char* what) {
        uint64_t value = 0;
        if (!in->Varint(&value)) {
            return Fault(std::string("the ") + what + " is cut short");
        }
        const int64_t signedValue = Unzigzag(value);
        if (signedValue < INT32_MIN || signedValue > INT32_MAX) {
            return Fault(std::string("the ") + what + " " + std::to_string(signedValue) +
                         " is beyond 32 bits");
        }
        *out = static_cast<int32_t>(signedValue);
        return true;
    }
    // Takes the whole unsigned 32-bit range, as times and their differences need, where Int32 has
    // a limit that suits its field.
    bool Wrapping32(Cursor* in, uint32_t* out, const char* what) {
        uint64_t value = 0;
        if (!Number(in, UINT32_MAX, &value, what)) {
            return false;
        }
        *out = static_cast<uint32_t>(value);
        return true;
    }
    bool Text(Cursor* in, size_t most, std::string* out, const char* what) {
        uint64_t length = 0;
        std::span<const uint8_t> bytes;
        if (!Number(in, most, &length, what)) {
            return false;
        }
        // The length has passed its limit by now, and Bytes checks it against what is left before
        // anything is copied.
        if (!in->Bytes(length, &bytes)) {
            return Fault(std::string("the ") + what + " is cut short");
        }
        out->assign(bytes.begin(), bytes.end());
        return true;
    }
    bool Flag(Cursor* in, uint8_t* out, const char* what) { return Bits(in, 1, out, what); }
    // `allowed` is a mask, not a maximum: a byte with any bit outside it is refused. Flag passes
    // 1, so 0 and 1 pass and 2 does not.
    bool Bits(Cursor* in, uint8_t allowed, uint8_t* out, const char* what) {
        if (!in->Byte(out)) {
            return Fault(std::string("the ") + what + " bits are cut short");
        }
        if (*out & ~allowed) {
            return Fault(std::string("the ") + what + " bits " + std::to_string(*out) +
                         " are out of range");
        }
        return true;
    }

    bool Item(Cursor* in, uint8_t tag, size_t itemAt) {
        if (tag < kTagRepeat) {
            return Tick();  // its keys and step are the tag's bits, all in range
        }
        switch (tag) {
            case kTagLongTick: {
                uint8_t keys = 0;
                uint32_t step = 0;
                if (!in->Byte(&keys)) {
                    return Cut("a tick");
                }
                if (keys > kReplayKeys) {
                    return Fault("key bits " + std::to_string(keys) + " out of range at byte " +
                                 std::to_string(itemAt));
                }
                return Wrapping32(in, &step, "tick's step") && Tick();
            }
            case kTagRepeat:
                return Repeat(in);
            case kTagShift:
                return Shift(in);
            case kTagLevelStart:
                return LevelStart(in);
            case kTagLevelEnd:
                return LevelEnd(in, itemAt);
            case kTagEnd:
                return End(in, itemAt);
            default:
                return Fault("unknown item " + std::to_string(tag) + " at byte " +
                             std::to_string(itemAt));
        }
    }

    // Compares with the room left instead of adding first. The stored count never exceeds
    // kMostTicks, so the subtraction cannot wrap, and neither can the sum that follows.
    bool CountTicks(uint64_t ticks) {
        ReplayLevel& level = replay_.levels.back();
        if (ticks > kMostTicks - level.ticks) {
            return Fault("level " + std::to_string(level.start.level) + " holds too many ticks");
        }
        level.ticks += ticks;
        return true;
    }

    bool Tick() {
        if (!levelOpen_) {
            return Fault("a tick outside a level");
        }
        // The tick uses up a shift before it and becomes what a following repeat refers to.
        shiftPending_ = false;
        haveTick_ = true;
        return CountTicks(1);
    }

    bool Repeat(Cursor* in) {
        uint64_t times = 0;
        if (!Number(in, UINT32_MAX, &times, "repeat count")) {
            return false;
        }
        // A shift directly before a repeat is refused because ReplayTicks hands out repeated ticks
        // without a shift, and the shift would be lost. haveTick_ lasts from chunk to chunk, so a
        // repeat may open a chunk and refer to the last tick of the one before.
        if (!levelOpen_ || !haveTick_ || shiftPending_) {
            return Fault("a repeat with no tick before it");
        }
        // ReplayTicks subtracts one from the count, which would wrap to an enormous number of
        // ticks for zero.
        if (times == 0) {
            return Fault("a repeat of no ticks");
        }
        return CountTicks(times);
    }

    bool Shift(Cursor* in) {
        uint32_t ms = 0;
        if (!Wrapping32(in, &ms, "shift")) {
            return false;
        }
        // Two shifts in a row are refused, since ReplayTicks keeps just the latest one before a
        // tick. ReplayEncoder adds them up into one.
        if (!levelOpen_ || shiftPending_) {
            return Fault("a shift of the timers outside a level's ticks");
        }
        shiftPending_ = true;
        return true;
    }

    bool LevelStart(Cursor* in) {
        if (levelOpen_) {
            return Fault("a level starts before the last one ended");
        }
        if (replay_.header.custom && !replay_.levels.empty()) {
            return Fault("a custom level is followed by another");
        }
        ReplayLevelStart start;
        uint8_t params = 0;
        uint64_t count = 0;
        if (!Int32(in, kMostLevel, &start.level, "level") ||
            !Int32(in, kMostLives, &start.lives, "lives") ||
            !Int32(in, kMostScore, &start.score, "score")) {
            return false;
        }
        if (!in->Byte(&params)) {
            return Cut("a level's start");
        }
        if (params > static_cast<uint8_t>(ReplayParams::kCustom)) {
            return Fault("unknown source " + std::to_string(params) + " of a level's parameters");
        }
        start.params = static_cast<ReplayParams>(params);
        const bool custom = start.params == ReplayParams::kCustom;
        // The source of the parameters must fit the game: custom ones go with a custom game and
        // level 0, the others with a level above 0, and kept ones need an earlier level to be kept
        // from.
        if (custom != replay_.header.custom || (custom && start.level != 0) ||
            (!custom && start.level == 0) ||
            (start.params == ReplayParams::kKept && replay_.levels.empty())) {
            return Fault("level " + std::to_string(start.level) +
                         "'s parameters cannot come from "
                         "where it says");
        }
        if (start.params == ReplayParams::kGenerated && !in->U32(&start.generatorState)) {
            return Cut("a level's start");
        }
        // The count is limited before the resize below, so a damaged number cannot ask for a huge
        // allocation.
        if (!Number(in, kMaxReplayLevelParams, &count, "count of a level's parameters")) {
            return false;
        }
        start.levelParams.resize(count);
        for (int32_t& value : start.levelParams) {
            if (!Signed32(in, &value, "level parameter")) {
                return false;
            }
        }
        if (!in->U32(&start.seed)) {
            return Cut("a level's start");
        }
        if (!Bits(in, kReplayOptions, &start.options, "option")) {
            return false;
        }
        uint32_t at = 0;
        if (!in->U32(&at)) {
            return Cut("a level's start");
        }
        for (int stage = 0; stage < kReplayLoadingStages; ++stage) {
            uint32_t since = 0;
            if (stage > 0 && !Wrapping32(in, &since, "loading stage's time")) {
                return false;
            }
            // The first stage's time is stored whole and the later ones as distances from the one
            // before. The sum wraps at 32 bits on purpose, so a clock that runs over in between
            // still comes out right: 0xFFFFFFF0 plus 0x20 gives 0x10.
            at += since;
            start.stageTimes[stage] = at;
        }
        uint32_t since = 0;
        if (!Wrapping32(in, &since, "level's start time")) {
            return false;
        }
        start.startTime = at + since;
        ReplayLevel level;
        level.start = std::move(start);
        // The ticks begin right after this item, and the range is empty until a chunk's end, the
        // level's end or the game's end moves ticksTo.
        level.ticksFrom = level.ticksTo = in->at();
        replay_.levels.push_back(std::move(level));
        levelOpen_ = true;
        // A repeat cannot reach back into the level before; the encoder forgets its last tick at
        // the same place.
        haveTick_ = false;
        return true;
    }

    bool LevelEnd(Cursor* in, size_t itemAt) {
        if (!levelOpen_) {
            return Fault("a level's end outside a level");
        }
        ReplayLevel& level = replay_.levels.back();
        // The range stops before the end item's tag. ReplayTicks takes any tag it does not test
        // for as a short tick, so it must not meet this one.
        level.ticksTo = itemAt;
        ReplayLevelEnd end;
        uint8_t landed = 0;
        if (!Flag(in, &landed, "landing") || !Signed32(in, &end.hull, "hull") ||
            !Wrapping32(in, &end.timeMs, "level's time") ||
            !Int32(in, kMostScore, &end.levelScore, "level's score") ||
            !Int32(in, kMostScore, &end.score, "total score") ||
            !Int32(in, kMostLives, &end.lives, "lives")) {
            return false;
        }
        end.landed = landed != 0;
        level.end = end;
        levelOpen_ = false;
        return true;
    }

    bool End(Cursor* in, size_t itemAt) {
        ReplayEnd end;
        uint8_t ending = 0;
        uint64_t levels = 0;
        if (!in->Byte(&ending)) {
            return Cut("the game's end");
        }
        if (ending > static_cast<uint8_t>(ReplayEnding::kLeftBetweenLevels)) {
            return Fault("unknown ending " + std::to_string(ending));
        }
        end.ending = static_cast<ReplayEnding>(ending);
        if (!Number(in, UINT32_MAX, &levels, "count of levels")) {
            return false;
        }
        end.levels = static_cast<uint32_t>(levels);
        // A level left open counts too, since it joined the list at its start. A mismatch shows
        // that whole chunks are missing or doubled, which the checksums of single chunks cannot
        // tell.
        if (levels != replay_.levels.size()) {
            return Fault("the game's end counts " + std::to_string(levels) +
                         " levels, the file holds " + std::to_string(replay_.levels.size()));
        }
        // Leaving in mid-level is the one ending that needs an open level; the others need the
        // last one closed by its own end item. In that case the hull, time and score follow here,
        // as no level end holds them.
        const bool inLevel = end.ending == ReplayEnding::kLeftInLevel;
        if (inLevel != levelOpen_) {
            return Fault(levelOpen_ ? "the game ends inside a level that did not end"
                                    : "the game ends inside a level that had ended");
        }
        if (inLevel) {
            ReplayLevel& level = replay_.levels.back();
            level.ticksTo = itemAt;
            if (!Signed32(in, &end.hull, "hull") || !Wrapping32(in, &end.timeMs, "level's time") ||
                !Int32(in, kMostScore, &end.score, "total score")) {
                return false;
            }
            levelOpen_ = false;
        }
        replay_.end = end;
        return true;
    }

    Replay& replay_;
    std::string problem_;
    int chunk_ = 0;
    bool levelOpen_ = false;
    bool haveTick_ = false;
    bool shiftPending_ = false;
};

}  // namespace

// --- Reading -------------------------------------------------------------------------------

ReplayRead ReadReplay(std::span<const uint8_t> bytes) {
    ReplayRead result;
    if (bytes.size() < kReplayMagicBytes ||
        std::memcmp(bytes.data(), kReplayMagic, kReplayMagicBytes) != 0) {
        result.problem = "not a Tarsolan replay";
        return result;
    }
    if (bytes.size() < kReplayMagicBytes + kFormatBytes) {
        result.problem = "cut short before its format";
        return result;
    }
    // The format is stored low byte first, as ReplayFileStart writes it, and is checked before
    // anything whose layout depends on it.
    const uint16_t format =
        static_cast<uint16_t>(bytes[kReplayMagicBytes] | bytes[kReplayMagicBytes + 1] << 8);
    if (format != kReplayFormat) {
        result.problem = "replay format " + std::to_string(format) +
                         ", where this game reads format " + std::to_string(kReplayFormat);
        return result;
    }
    Replay replay;
    ReplayParser parser(&replay);
    Cursor in(bytes, kReplayMagicBytes + kFormatBytes);
    std::string cut;
    int chunk = 1;
    // Each chunk is its length as a varint, its items, then the checksum of the items alone. A
    // chunk that the file's end cuts off is dropped and the whole ones before it are kept; a wrong
    // length, checksum or item rejects the entire file.
    for (; !in.AtEnd(); ++chunk) {
        uint64_t length = 0;
        std::span<const uint8_t> items;
        uint32_t checksum = 0;
        const bool lengthWhole = in.Varint(&length);
        if (lengthWhole && (length == 0 || length > kMaxReplayChunk)) {
            result.problem =
                "chunk " + std::to_string(chunk) + " claims " + std::to_string(length) + " bytes";
            return result;
        }
        if (!lengthWhole || !in.Bytes(length, &items) || !in.U32(&checksum)) {
            cut = "cut inside chunk " + std::to_string(chunk);
            break;
        }
        if (Crc32(items) != checksum) {
            result.problem =
                "chunk " + std::to_string(chunk) + " is damaged (its checksum differs)";
            return result;
        }
        bool read = false;
        if (chunk == 1) {
            read = parser.Header(items);
        } else {
            // Items join the replay after their checksum has passed, and `from` tells the parser
            // where the new ones begin.
            const size_t from = replay.items.size();
            replay.items.insert(replay.items.end(), items.begin(), items.end());
            read = parser.Chunk(from, chunk);
        }
        if (!read) {
            result.problem = parser.problem();
            return result;
        }
    }
    // The count goes up after a whole chunk has been read, so 1 here means that not even the
    // header was complete.
    if (chunk == 1) {
        result.problem = cut.empty() ? "no header" : "cut short inside its header";
        return result;
    }
    parser.Finish(cut);
    // The replay is handed over here alone, so a result that carries a problem has no half-read
    // replay with it. The parser still refers to the moved object and must not be used from here
    // on.
    result.replay = std::move(replay);
    return result;
}

ReplayRead ReadReplayFile(const std::string& path) {
    ReplayRead result;
    // Without waiting on a pipe or a device put where a file should be.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.problem = std::string("cannot be opened: ") + std::strerror(errno);
        return result;
    }
    // Asks about the opened descriptor, not the path, so the answer holds for the very file that
    // is read below even if the path changes meanwhile.
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        result.problem = "is not a file";
        return result;
    }
    // Checked before the buffer is made, since its size comes straight from the file's.
    if (static_cast<uint64_t>(status.st_size) > kMaxReplayBytes) {
        close(fd);
        result.problem = "is " + std::to_string(status.st_size) + " bytes, more than any replay";
        return result;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
    size_t got = 0;
    // A read may deliver less than asked or be interrupted by a signal, so it goes on until the
    // size seen above is reached. Bytes appended to the file after that are not read.
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // A failed read is not a replay cut short: nothing of it is taken.
            result.problem = std::string("cannot be read: ") + std::strerror(errno);
            // Closed after the message is built, because close may change errno.
            close(fd);
            return result;
        }
        if (n == 0) {
            break;  // the file shrank as it was read: what it held is read as it stands
        }
        got += static_cast<size_t>(n);
    }
    close(fd);
    // Drops the zeros left at the end of the buffer when the file shrank; they would otherwise be
    // parsed as a chunk.
    bytes.resize(got);
    return ReadReplay(bytes);
}

// --- A level's ticks -------------------------------------------------------------------

ReplayTicks::ReplayTicks(const Replay& replay, const ReplayLevel& level)
    : items_(std::span<const uint8_t>(replay.items).subspan(0, level.ticksTo)),
      at_(level.ticksFrom) {}

// Gives the level's next tick, or false at its end and at each call after that. The items are
// viewed where the Replay holds them, so it must stay alive and unchanged while its ticks are
// read.
bool ReplayTicks::Next(ReplayTick* tick) {
    if (repeats_ > 0) {
        --repeats_;
        *tick = last_;
        return true;
    }
    // The reader checked the items: each is whole, and a shift comes just before a tick.
    Cursor in(items_, at_);
    uint32_t shift = 0;
    uint8_t tag = 0;
    while (in.Byte(&tag)) {
        uint64_t value = 0;
        if (tag == kTagShift) {
            in.Varint(&value);
            shift = static_cast<uint32_t>(value);
            continue;
        }
        if (tag == kTagRepeat) {
            in.Varint(&value);
            // One of the repeats is returned by this very call: a count of 3 gives one tick now
            // and leaves two for the branch at the top.
            repeats_ = value - 1;
            at_ = in.at();
            *tick = last_;
            return true;
        }
        if (tag == kTagLongTick) {
            in.Byte(&last_.keys);
            in.Varint(&value);
            last_.step = static_cast<uint32_t>(value);
        } else {
            // Splits the byte that ReplayEncoder::Tick packs: 0x43 gives keys 3 and a step of 7 +
            // 2 = 9 ms.
            last_.keys = tag & kReplayKeys;
            last_.step = kShortestStep + (tag >> kStepShift);
        }
        at_ = in.at();
        *tick = last_;
        // Set on the caller's copy and not on last_, so that repeats of this tick do not shift the
        // timers again.
        tick->shift = shift;
        return true;
    }
    at_ = in.at();
    return false;
}

// --- Writing -------------------------------------------------------------------------------

void ReplayEncoder::LevelStart(const ReplayLevelStart& start) {
    // Waiting repeats belong to the tick before, so they must be written ahead of any new item.
    // Tick, LevelEnd and End start a new item in the same way.
    CloseRun();
    last_.reset();
    PutByte(&items_, kTagLevelStart);
    // The cast to unsigned keeps a negative value within 32 bits: -1 goes out as 4294967295, which
    // the reader refuses as beyond its limit.
    PutVarint(&items_, static_cast<uint32_t>(start.level));
    PutVarint(&items_, static_cast<uint32_t>(start.lives));
    PutVarint(&items_, static_cast<uint32_t>(start.score));
    PutByte(&items_, static_cast<uint8_t>(start.params));
    if (start.params == ReplayParams::kGenerated) {
        PutU32(&items_, start.generatorState);
    }
    PutVarint(&items_, start.levelParams.size());
    for (int32_t value : start.levelParams) {
        PutSigned(&items_, value);
    }
    PutU32(&items_, start.seed);
    PutByte(&items_, start.options);
    PutU32(&items_, start.stageTimes[0]);
    for (int stage = 1; stage < kReplayLoadingStages; ++stage) {
        PutVarint(&items_, start.stageTimes[stage] - start.stageTimes[stage - 1]);
    }
    PutVarint(&items_, start.startTime - start.stageTimes[kReplayLoadingStages - 1]);
}

// Adds up until the next tick, which writes the sum as a single item.
void ReplayEncoder::Shift(uint32_t ms) {
    pendingShift_ += ms;
}

void ReplayEncoder::Tick(uint32_t step, uint8_t keys) {
    keys &= kReplayKeys;
    // A tick like the last one is just counted, and CloseRun writes the count later. Three ticks
    // of 8 ms with keys 1 become 0x21 0x80 0x02: one short tick and a repeat of 2. A waiting shift
    // breaks the run, since it must stand before a tick of its own.
    if (pendingShift_ == 0 && last_.has_value() && last_->step == step && last_->keys == keys) {
        ++repeats_;
        return;
    }
    CloseRun();
    if (pendingShift_ != 0) {
        PutByte(&items_, kTagShift);
        PutVarint(&items_, pendingShift_);
        pendingShift_ = 0;
    }
    if (step >= kShortestStep && step < kShortestStep + kShortStepCodes) {
        PutByte(&items_, static_cast<uint8_t>(keys | (step - kShortestStep) << kStepShift));
    } else {
        // A step of 16 ms with keys 3 takes this form, as 0x85 0x03 0x10.
        PutByte(&items_, kTagLongTick);
        PutByte(&items_, keys);
        PutVarint(&items_, step);
    }
    last_ = ReplayTick{0, step, keys};
}

void ReplayEncoder::LevelEnd(const ReplayLevelEnd& end) {
    CloseRun();
    // A shift that came after the last tick has no tick left to go with, so it is dropped and does
    // not leak into the next level.
    pendingShift_ = 0;
    PutByte(&items_, kTagLevelEnd);
    PutByte(&items_, end.landed ? 1 : 0);
    PutSigned(&items_, end.hull);
    PutVarint(&items_, end.timeMs);
    PutVarint(&items_, static_cast<uint32_t>(end.levelScore));
    PutVarint(&items_, static_cast<uint32_t>(end.score));
    PutVarint(&items_, static_cast<uint32_t>(end.lives));
}

void ReplayEncoder::End(const ReplayEnd& end) {
    CloseRun();
    pendingShift_ = 0;
    PutByte(&items_, kTagEnd);
    PutByte(&items_, static_cast<uint8_t>(end.ending));
    PutVarint(&items_, end.levels);
    if (end.ending == ReplayEnding::kLeftInLevel) {
        PutSigned(&items_, end.hull);
        PutVarint(&items_, end.timeMs);
        PutVarint(&items_, static_cast<uint32_t>(end.score));
    }
}

// Hands over the items so far and leaves the encoder ready for the next chunk. The last tick is
// remembered, so the next chunk may open with a repeat, and a waiting shift stays back to be
// written next to its tick. With nothing new the result is empty, which AppendReplayChunk ignores.
std::vector<uint8_t> ReplayEncoder::Take() {
    CloseRun();
    std::vector<uint8_t> taken;
    taken.swap(items_);
    return taken;
}

void ReplayEncoder::CloseRun() {
    if (repeats_ > 0) {
        PutByte(&items_, kTagRepeat);
        PutVarint(&items_, repeats_);
        repeats_ = 0;
    }
}

std::vector<uint8_t> ReplayFileStart(const ReplayHeader& header) {
    std::vector<uint8_t> file(kReplayMagic, kReplayMagic + kReplayMagicBytes);
    file.push_back(static_cast<uint8_t>(kReplayFormat & 0xFF));
    file.push_back(static_cast<uint8_t>(kReplayFormat >> 8));
    AppendReplayChunk(&file, HeaderItems(header));
    return file;
}

void AppendReplayChunk(std::vector<uint8_t>* file, std::span<const uint8_t> items) {
    // The reader rejects a chunk of length zero, so an empty batch must leave no trace in the
    // file. It also rejects one above kMaxReplayChunk, so a batch has to stay within that size.
    if (items.empty()) {
        return;
    }
    PutVarint(file, items.size());
    file->insert(file->end(), items.begin(), items.end());
    PutU32(file, Crc32(items));
}
