// OggSound's filling of its buffer from the decoder, and the periodic service that keeps a
// stream decoded ahead of its play cursor. Playing, positions and settings are in
// ogg_sound.cpp.
#include <algorithm>
#include <bit>
#include <thread>

#include "audio/ogg_sound.h"
#include "audio/sound_hold.h"

namespace {

constexpr uint32_t kDecodePiece = 4096;  // bytes asked of the decoder at a time

}  // namespace

// ---- filling ----

uint16_t OggSound::Fill(int64_t from, uint32_t /*byteCount*/, int mode) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    if (std::popcount(static_cast<unsigned>(mode)) > 1) {
        return SOUND_BAD_MODE;
    }
    if (mode != FILL_CATCH_UP && mode != FILL_RESTART && mode != FILL_TO_HALF_END) {
        return SOUND_BAD_MODE;
    }
    if (from == -1) {
        from = decodePos;
    }
    if (mode == FILL_RESTART) {
        return FillRestart(from);
    }
    const uint32_t half = HalfSize();
    uint32_t cursor = 0;
    if (!Succeeded(buffer->GetCurrentPosition(&cursor))) {
        return SOUND_DEVICE_ERROR;
    }
    uint32_t count = 0;
    if (mode == FILL_TO_HALF_END) {
        // The half being played is never written: start at the other one.
        if (HalfOf(writeOffset) == HalfOf(cursor)) {
            writeOffset = writeOffset < half ? half : 0;
        }
        count = (writeOffset < half ? half : BufferBytes()) - writeOffset;
    } else {
        count = writeOffset > cursor ? BufferBytes() - writeOffset : cursor - writeOffset;
    }
    if (count == 0) {
        return SOUND_OK;
    }
    return FillRegion(from, count);
}

// The whole buffer from `from` on: the first half with the cursor parked in the second,
// then the second with the cursor at 0. Ends stopped at 0 with writeOffset back at 0.
uint16_t OggSound::FillRestart(int64_t from) {
    if (!Succeeded(buffer->Stop()) || !Succeeded(buffer->SetCurrentPosition(HalfSize()))) {
        return SOUND_DEVICE_ERROR;
    }
    writeOffset = 0;
    uint16_t result = Fill(from, 0, FILL_TO_HALF_END);
    if (result != SOUND_OK) {
        return result;
    }
    if (!Succeeded(buffer->SetCurrentPosition(0))) {
        return SOUND_DEVICE_ERROR;
    }
    return Fill(-1, 0, FILL_TO_HALF_END);
}

uint16_t OggSound::FillRegion(int64_t from, uint32_t count) {
    uint8_t* region = nullptr;
    uint32_t length = 0;
    platform::Result locked = buffer->Lock(writeOffset, count, &region, &length);
    if (locked == platform::kSoundBufferLost) {
        buffer->Restore();
        locked = buffer->Lock(writeOffset, count, &region, &length);
    }
    if (!Succeeded(locked)) {
        return SOUND_DEVICE_ERROR;
    }
    if (from != decodePos) {
        uint16_t result = Seek(from);
        if (result != SOUND_OK) {
            return result;
        }
    }
    uint32_t written = 0;
    uint16_t result = Decode(length, &written);
    if (result != SOUND_OK) {
        return result;
    }
    std::copy(pcm.begin(), pcm.begin() + written, region);
    if (!Succeeded(buffer->Unlock(region, written))) {
        usable = 0;
        return SOUND_FAILED;
    }
    return SOUND_OK;
}

// Decodes up to `length` bytes into pcm, moving decodePos and writeOffset on. At the end
// of the file decoding carries on from its start, looping or not. A decoder that runs dry
// (a damaged file, or a seek to the very end) ends the piece, or for a looping sound
// starts the file over; dry at the start itself, it has nothing to give and the piece ends.
uint16_t OggSound::Decode(uint32_t length, uint32_t* written) {
    const uint32_t block = BlockSize();
    const uint32_t bufferBytes = BufferBytes();
    while (*written < length) {
        std::this_thread::yield();
        uint32_t ask = std::min(kDecodePiece, length - *written);
        ask -= ask % block;  // whole frames only: the decoder refuses less than one
        if (ask == 0) {
            break;
        }
        int section = 0;
        long got = ov_read(&vorbisFile, reinterpret_cast<char*>(pcm.data() + *written),
                           static_cast<int>(ask), 0, 2, 1, &section);
        if (got < 0) {
            usable = 0;
            return SOUND_FAILED;
        }
        if (got == 0) {
            if (!looping || decodePos == 0) {
                break;
            }
            uint16_t result = Seek(0);
            if (result != SOUND_OK) {
                return result;
            }
            continue;
        }
        const uint32_t bytes = static_cast<uint32_t>(got);
        *written += bytes;
        decodePos += bytes / block;
        writeOffset += bytes;
        if (writeOffset >= bufferBytes) {
            writeOffset -= bufferBytes;
        }
        if (decodePos >= totalSamples) {
            uint16_t result = Seek(0);
            if (result != SOUND_OK) {
                return result;
            }
        }
    }
    return SOUND_OK;
}

// ---- servicing ----

uint16_t OggSound::Service() {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    if (endEvent->Wait(0)) {
        ServiceEndOfBuffer();
    }
    uint16_t result = ServiceEndOfFile();
    if (result != SOUND_OK) {
        return result;
    }
    if (isStreaming && primed && playing) {
        return Fill(-1, 0, FILL_CATCH_UP);
    }
    return SOUND_OK;
}

// The cursor passed the buffer's last byte: a stream's lap moves on (or takes the start
// prepared at the end of the file); a one-shot that ran out is rewound for its next start.
uint16_t OggSound::ServiceEndOfBuffer() {
    if (isStreaming) {
        if (wrapSamples == 0) {
            startSample += BufferSamples();
        } else {
            startSample = wrapSamples;
            wrapSamples = 0;
            cursorBase = 0;
        }
        return SOUND_OK;
    }
    return looping ? SOUND_OK : SetCursor(0);
}

// A stream whose play position reached the end of the file stops there unless it loops;
// either way the position counts from the start of the file again. What was played past
// the end since the last service is kept, so the position does not fall behind the sound
// by up to a service period on every lap. The cursor is read once: the mixer moves it on
// meanwhile, and the position and the new base must come from the same reading.
uint16_t OggSound::ServiceEndOfFile() {
    uint32_t cursor = 0;
    if (!Succeeded(buffer->GetCurrentPosition(&cursor))) {
        return SOUND_DEVICE_ERROR;
    }
    const int64_t position = PlayPositionAt(cursor);
    if (!isStreaming || position < totalSamples) {
        return SOUND_OK;
    }
    if (!looping) {
        Stop();
    }
    const int64_t pastTheEnd = position - totalSamples;
    startSample = pastTheEnd;
    cursorBase = cursor / BlockSize();
    wrapSamples = static_cast<uint32_t>(pastTheEnd + BufferSamples() - cursorBase);
    return SOUND_OK;
}
