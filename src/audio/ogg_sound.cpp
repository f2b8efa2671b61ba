#include "audio/ogg_sound.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <system_error>

#include "audio/sound_hold.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"
#include "platform/printable.h"

namespace {

// A designed name ("sounds\\Hit.ogg") is mapped to the data dir; a Linux path is kept.
std::string SoundPath(const char* fileName) {
    if (fileName[0] == '/') {
        return fileName;
    }
    return platform::GamePath(fileName);
}

// A whole-file load is refused beyond five minutes, 25 times the longest sound the game
// loads whole (the game-over music). At the highest rate that is 120 MB, so the whole
// sound's size always fits in 32 bits.
constexpr int64_t kMaxWholeSeconds = 300;
static_assert(kMaxWholeSeconds * platform::kFrequencyMax * 2 * 2 <= 0xFFFFFFFFu);

// The most samples a file of that many bytes can hold: each packet of a Vorbis stream takes
// at least a byte and decodes to at most half of its long block. A length claimed beyond
// it (or beyond five minutes, for a load of the whole file) is a damaged file's.
int64_t MostSamplesHeld(int64_t fileBytes, int64_t longBlock) {
    return fileBytes > 0 && longBlock > 0 ? fileBytes * (longBlock / 2) : 0;
}

}  // namespace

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
        FreeEverything();  // a sound that never opened holds no file, buffer or memory
    }
    mutex.unlock();
}

bool OggSound::Open(const char* fileName, platform::SoundDevice* device) {
    if (device == nullptr) {
        return false;
    }
    device->AddRef();
    directSound = device;
    int64_t fileBytes = 0;
    if (fileName == nullptr || !OpenDecoder(fileName, &fileBytes)) {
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
        const int64_t held = MostSamplesHeld(fileBytes, vorbis_info_blocksize(info, 1));
        if (totalSamples > kMaxWholeSeconds * sampleRate || totalSamples > held) {
            return false;
        }
        wholeBytes = static_cast<uint32_t>(totalSamples * BlockSize());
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

// Seekable single-stream files only: a chained file is refused. The file is opened as the
// game's other files are: a FIFO or a device under the sound's name is refused at once
// (the decoder would wait on it for ever, or read without end).
bool OggSound::OpenDecoder(const char* fileName, int64_t* fileBytes) {
    const std::string path = SoundPath(fileName);
    FILE* file = platform::OpenFileForReading(path, fileBytes);
    if (file == nullptr) {
        return false;
    }
    errno = 0;
    const int opened = ov_open(file, &vorbisFile, nullptr, 0);
    const int error = errno;
    if (opened != 0) {
        if (std::ferror(file)) {  // not a damaged sound (that is silent): a failing read
            std::fprintf(stderr, "%s: cannot be read (%s); the sound is silent\n",
                         platform::Printable(path).c_str(),
                         std::generic_category().message(error != 0 ? error : EIO).c_str());
        }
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

OggSound::~OggSound() {
    SoundHold hold(*this);
    if (hold.Held()) {
        FreeEverything();
    }
}

// The notification goes first so the mixer never sets an event that is gone; releasing
// the buffer ends its sound.
void OggSound::FreeEverything() {
    notify.reset();
    endEvent.reset();
    buffer.reset();
    ov_clear(&vorbisFile);  // closes the file; harmless on a decoder never opened or cleared
    if (directSound != nullptr) {
        directSound->Release();
        directSound = nullptr;
    }
    pcm = std::vector<uint8_t>();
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
    *sample = PlayPositionAt(cursor);
    return SOUND_OK;
}

int64_t OggSound::PlayPositionAt(uint32_t cursor) const {
    return startSample + cursor / BlockSize() - static_cast<int64_t>(cursorBase);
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

// ---- state ----

bool OggSound::Usable() {
    SoundHold hold(*this);
    return usable != 0;
}

bool OggSound::IsStatic() {
    SoundHold hold(*this);
    return isStatic != 0;
}

bool OggSound::IsStreaming() {
    SoundHold hold(*this);
    return isStreaming != 0;
}

bool OggSound::Primed() {
    SoundHold hold(*this);
    return primed != 0;
}

bool OggSound::Playing() {
    SoundHold hold(*this);
    return playing != 0;
}

int32_t OggSound::SampleRate() {
    SoundHold hold(*this);
    return sampleRate;
}

uint32_t OggSound::BaseFrequency() {
    SoundHold hold(*this);
    return baseFrequency;
}

int64_t OggSound::StartSample() {
    SoundHold hold(*this);
    return startSample;
}

uint32_t OggSound::WriteOffset() {
    SoundHold hold(*this);
    return writeOffset;
}

size_t OggSound::DecodeScratchBytes() {
    SoundHold hold(*this);
    return pcm.size();
}
