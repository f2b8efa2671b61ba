#include "audio/ogg_sound.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "platform/file_locations.h"

namespace {

constexpr uint32_t kDecodePiece = 4096;  // bytes asked of the decoder at a time

// A designed name ("sounds\\Hit.ogg") is mapped to the data dir; a Linux path is kept.
std::string SoundPath(const char* fileName) {
    if (fileName[0] == '/') {
        return fileName;
    }
    return platform::GamePath(fileName);
}

bool Succeeded(platform::Result result) {
    return result == platform::kOk;
}

}  // namespace

// The sound's lock for one operation. A wait that fails leaves the sound unusable.
class SoundHold {
public:
    explicit SoundHold(OggSound& sound) : sound_(sound), held_(sound.TakeLock()) {}
    ~SoundHold() {
        if (held_) {
            sound_.mutex.unlock();
        }
    }
    SoundHold(const SoundHold&) = delete;
    SoundHold& operator=(const SoundHold&) = delete;
    bool Held() const { return held_; }

private:
    OggSound& sound_;
    bool held_;
};

bool OggSound::TakeLock() {
    try {
        mutex.lock();
        return true;
    } catch (const std::system_error&) {
        usable = 0;
        return false;
    }
}

// ---- construction ----

OggSound::OggSound(const char* fileName, platform::SoundDevice* device, int loadWhole)
    : isStatic(loadWhole) {
    if (!TakeLock()) {
        return;
    }
    if (!Open(fileName, device)) {
        usable = 0;
    }
    mutex.unlock();
}

bool OggSound::Open(const char* fileName, platform::SoundDevice* device) {
    if (device == nullptr) {
        return false;
    }
    device->AddRef();
    directSound = device;
    if (fileName == nullptr || !OpenDecoder(fileName)) {
        return false;
    }
    vorbis_info* info = ov_info(&vorbisFile, -1);
    if (info == nullptr) {
        return false;
    }
    channels = info->channels;
    sampleRate = static_cast<int32_t>(info->rate);
    totalSamples = ov_pcm_total(&vorbisFile, -1);
    // A layout the device cannot play is refused before any memory is set aside for it.
    if (channels < 1 || channels > 2 || info->rate < static_cast<long>(platform::kFrequencyMin) ||
        info->rate > static_cast<long>(platform::kFrequencyMax) || totalSamples < 0) {
        return false;
    }
    if (totalSamples <= 2 * static_cast<int64_t>(sampleRate) || isStatic) {
        uint64_t bytes = static_cast<uint64_t>(totalSamples) * BlockSize();
        if (bytes > 0xFFFFFFFFu) {
            bytes = 0xFFFFFFFFu;
            totalSamples = 0xFFFFFFFFu / BlockSize();
        }
        wholeBytes = static_cast<uint32_t>(bytes);
        isStatic = 1;
        isStreaming = 0;
    }
    try {
        pcm.assign(2 * static_cast<size_t>(HalfSize()), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return CreateBuffer();
}

// Seekable single-stream files only: a chained file is refused.
bool OggSound::OpenDecoder(const char* fileName) {
    FILE* file = std::fopen(SoundPath(fileName).c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    if (ov_open(file, &vorbisFile, nullptr, 0) != 0) {
        std::fclose(file);  // the decoder keeps a file only once it has opened it
        return false;
    }
    return ov_seekable(&vorbisFile) != 0 && ov_pcm_seek(&vorbisFile, 0) == 0 &&
           ov_streams(&vorbisFile) == 1;
}

bool OggSound::CreateBuffer() {
    platform::PcmFormat format;
    format.channels = channels;
    format.samplesPerSecond = sampleRate;
    format.bitsPerSample = 16;
    const uint32_t size = BufferBytes();
    buffer = directSound->CreateBuffer(format, size);
    if (buffer == nullptr) {
        return false;
    }
    notify = std::make_unique<platform::SoundNotify>(buffer.get());
    endEvent = std::make_unique<platform::Event>();
    if (!Succeeded(notify->SetNotificationPosition(size - 1, endEvent.get()))) {
        notify.reset();
        buffer.reset();
        return false;
    }
    buffer->GetFrequency(&baseFrequency);
    return true;
}

// The notification goes first so the mixer never sets an event that is gone; releasing
// the buffer ends its sound.
OggSound::~OggSound() {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return;
    }
    notify.reset();
    endEvent.reset();
    buffer.reset();
    ov_clear(&vorbisFile);  // closes the file; harmless on a decoder never opened
    if (directSound != nullptr) {
        directSound->Release();
        directSound = nullptr;
    }
    pcm.clear();
}

// ---- sizes ----

// A static sound's halves are cut at a whole frame, so the second half starts on a
// sample of the first channel whatever the file's length; with an odd number of frames
// the second half is one frame longer and still runs to the buffer's end.
uint32_t OggSound::HalfSize() {
    SoundHold hold(*this);
    if (!hold.Held() || !usable) {
        return 0;
    }
    if (isStatic) {
        uint32_t half = wholeBytes / 2;
        return half - half % BlockSize();
    }
    return static_cast<uint32_t>(sampleRate) * BlockSize();
}

uint32_t OggSound::BufferBytes() {
    return isStatic ? wholeBytes : 2 * static_cast<uint32_t>(sampleRate) * BlockSize();
}

int OggSound::HalfOf(uint32_t byteOffset) {
    return byteOffset < HalfSize() ? 0 : 1;
}

// ---- play and stop ----

uint16_t OggSound::Play(int64_t from, int prepareOnly) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    uint16_t result = Stop();
    if (result != SOUND_OK) {
        return result;
    }
    if (from != -1 || !primed) {
        const int64_t start = std::clamp<int64_t>(from == -1 ? decodePos : from, 0, totalSamples);
        result = Fill(from, 0, FILL_RESTART);
        if (result != SOUND_OK) {
            return result;
        }
        startSample = start;
        cursorBase = 0;
        wrapSamples = 0;
        primed = 1;
    }
    if (prepareOnly) {
        return SOUND_OK;
    }
    if (!Succeeded(buffer->Play(isStreaming || looping))) {
        return SOUND_DEVICE_ERROR;
    }
    playing = 1;
    return SOUND_OK;
}

uint16_t OggSound::Stop() {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    if (!Succeeded(buffer->Stop())) {
        return SOUND_DEVICE_ERROR;
    }
    playing = 0;
    return SOUND_OK;
}

void PlayEffect(OggSound* sound) {
    if (sound == nullptr) {
        return;
    }
    sound->Stop();
    sound->SetCursor(0);
    sound->Play(-1, 0);
}

// ---- cursor and positions ----

uint16_t OggSound::SetCursor(uint32_t byteOffset) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    if (byteOffset > BufferBytes()) {
        return SOUND_OUT_OF_RANGE;
    }
    return Succeeded(buffer->SetCurrentPosition(byteOffset)) ? SOUND_OK : SOUND_DEVICE_ERROR;
}

uint16_t OggSound::GetCursor(uint32_t* byteOffset) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    return Succeeded(buffer->GetCurrentPosition(byteOffset)) ? SOUND_OK : SOUND_DEVICE_ERROR;
}

uint16_t OggSound::Seek(int64_t sample) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    sample = std::clamp<int64_t>(sample, 0, totalSamples);
    if (ov_pcm_seek(&vorbisFile, sample) != 0) {
        usable = 0;
        return SOUND_FAILED;
    }
    decodePos = sample;
    return SOUND_OK;
}

int64_t OggSound::GetDecodePosition() {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    return usable ? decodePos : -1;
}

uint16_t OggSound::GetPlayPosition(int64_t* sample) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    uint32_t cursor = 0;
    if (!Succeeded(buffer->GetCurrentPosition(&cursor))) {
        return SOUND_DEVICE_ERROR;
    }
    *sample = startSample + cursor / BlockSize() - static_cast<int64_t>(cursorBase);
    return SOUND_OK;
}

int64_t OggSound::GetTotalSamples() {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    return usable ? totalSamples : -1;
}

// ---- volume, frequency, looping ----

void OggSound::SetLooping(int flag) {
    SoundHold hold(*this);
    if (hold.Held() && usable) {
        looping = flag;
    }
}

uint16_t OggSound::SetVolume(int32_t volume) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    volume = std::clamp(volume, platform::kVolumeMin, platform::kVolumeMax);
    return Succeeded(buffer->SetVolume(volume)) ? SOUND_OK : SOUND_DEVICE_ERROR;
}

// The new pitch takes effect at once: a primed sound carries on from where it stood.
uint16_t OggSound::SetFrequency(uint32_t hz, int useBase) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    hz = std::clamp(useBase ? baseFrequency : hz, platform::kFrequencyMin, platform::kFrequencyMax);
    Stop();
    if (!Succeeded(buffer->SetFrequency(hz))) {
        return SOUND_DEVICE_ERROR;
    }
    return Play(-1, 0);
}

uint16_t OggSound::GetFrequency(uint32_t* hz) {
    SoundHold hold(*this);
    if (!hold.Held()) {
        return SOUND_FAILED;
    }
    if (!usable) {
        return SOUND_UNUSABLE;
    }
    return Succeeded(buffer->GetFrequency(hz)) ? SOUND_OK : SOUND_DEVICE_ERROR;
}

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
// by up to a service period on every lap.
uint16_t OggSound::ServiceEndOfFile() {
    int64_t position = 0;
    uint16_t result = GetPlayPosition(&position);
    if (result != SOUND_OK) {
        return result;
    }
    if (!isStreaming || position < totalSamples) {
        return SOUND_OK;
    }
    if (!looping) {
        Stop();
    }
    uint32_t cursor = 0;
    if (!Succeeded(buffer->GetCurrentPosition(&cursor))) {
        return SOUND_DEVICE_ERROR;
    }
    const int64_t pastTheEnd = position - totalSamples;
    startSample = pastTheEnd;
    cursorBase = cursor / BlockSize();
    wrapSamples = static_cast<uint32_t>(pastTheEnd + BufferSamples() - cursorBase);
    return SOUND_OK;
}
