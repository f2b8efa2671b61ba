#include "platform/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "platform/audio_drivers.h"

namespace platform {

static_assert(std::endian::native == std::endian::little, "buffers hold little-endian samples");

namespace {

constexpr int32_t kUnityGain = 65536;
std::atomic<int> failNextOpens{0};

// Attenuation in hundredths of a decibel to a 16.16 gain; -10000 and below is silence.
int32_t GainOf(int32_t hundredthsDb) {
    if (hundredthsDb <= kVolumeMin) {
        return 0;
    }
    return static_cast<int32_t>(std::lround(std::pow(10.0, hundredthsDb / 2000.0) * kUnityGain));
}

int32_t Scale(int32_t sample, int32_t gain) {
    return static_cast<int32_t>((static_cast<int64_t>(sample) * gain) >> 16);
}

// The value `fraction` (16 bits, 65536 being all the way) of the way from `from` to `to`.
int32_t Between(int32_t from, int32_t to, int32_t fraction) {
    return from + static_cast<int32_t>((static_cast<int64_t>(to - from) * fraction) >> 16);
}

// What one run of the mixer reads of a buffer.
struct Voice {
    const int16_t* samples;  // with the guard frame after the last
    uint64_t step;           // buffer frames per output frame, 32.32 fixed point
    int32_t leftGain;
    int32_t rightGain;
};

// Output frames from `position` on, none of them past the buffer's end; returns where the
// cursor then stands. A mono voice feeds both channels.
template <int Channels>
uint64_t MixRun(const Voice& voice, uint64_t position, int32_t* out, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const uint64_t frame = position >> 32;
        const int16_t* at = voice.samples + frame * Channels;
        const int32_t fraction = static_cast<int32_t>((position >> 16) & 0xFFFF);
        const int32_t left = Between(at[0], at[Channels], fraction);
        const int32_t right = Between(at[Channels - 1], at[2 * Channels - 1], fraction);
        out[2 * i] += Scale(left, voice.leftGain);
        out[2 * i + 1] += Scale(right, voice.rightGain);
        position += voice.step;
    }
    return position;
}

}  // namespace

// ---- SoundBuffer ----

SoundBuffer::SoundBuffer(SoundDevice* device, const PcmFormat& format, uint32_t bytes)
    : device_(device), format_(format), bytes_(bytes), data_(bytes / 2 + format.channels, 0) {
    frequency_ = static_cast<uint32_t>(format.samplesPerSecond);
}

SoundBuffer::~SoundBuffer() {
    device_->Detach(this);
    device_->Release();
}

Result SoundBuffer::Play(bool looping) {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    if ((position_ >> 32) >= Frames()) {
        position_ = 0;  // a buffer started at its end starts over
    }
    looping_ = looping;
    playing_ = true;
    UpdateGuardFrame();
    return kOk;
}

Result SoundBuffer::Stop() {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    playing_ = false;
    return kOk;
}

bool SoundBuffer::IsPlaying() const {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    return playing_;
}

Result SoundBuffer::GetCurrentPosition(uint32_t* playCursor) const {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    uint64_t frame = std::min<uint64_t>(position_ >> 32, Frames());
    *playCursor = static_cast<uint32_t>(frame * format_.BlockAlign());
    return kOk;
}

Result SoundBuffer::SetCurrentPosition(uint32_t byteOffset) {
    if (byteOffset > Size()) {
        return kInvalidParam;
    }
    std::lock_guard<std::mutex> hold(device_->mutex_);
    position_ = static_cast<uint64_t>(byteOffset / format_.BlockAlign()) << 32;
    return kOk;
}

Result SoundBuffer::SetVolume(int32_t volume) {
    if (volume < kVolumeMin || volume > kVolumeMax) {
        return kInvalidParam;
    }
    std::lock_guard<std::mutex> hold(device_->mutex_);
    volume_ = volume;
    UpdateGains();
    return kOk;
}

Result SoundBuffer::GetVolume(int32_t* volume) const {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    *volume = volume_;
    return kOk;
}

Result SoundBuffer::SetPan(int32_t pan) {
    if (pan < kPanLeft || pan > kPanRight) {
        return kInvalidParam;
    }
    std::lock_guard<std::mutex> hold(device_->mutex_);
    pan_ = pan;
    UpdateGains();
    return kOk;
}

// Pan to the right attenuates the left channel by its amount, and the other way round.
void SoundBuffer::UpdateGains() {
    leftGain_ = GainOf(volume_ - std::max(pan_, 0));
    rightGain_ = GainOf(volume_ - std::max(-pan_, 0));
}

Result SoundBuffer::SetFrequency(uint32_t hz) {
    if (hz < kFrequencyMin || hz > kFrequencyMax) {
        return kInvalidParam;
    }
    std::lock_guard<std::mutex> hold(device_->mutex_);
    frequency_ = hz;
    return kOk;
}

Result SoundBuffer::GetFrequency(uint32_t* hz) const {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    *hz = frequency_;
    return kOk;
}

Result SoundBuffer::Lock(uint32_t byteOffset, uint32_t bytes, uint8_t** region,
                         uint32_t* regionBytes) {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    if (lost_) {
        return kSoundBufferLost;
    }
    if (byteOffset >= Size() || bytes == 0) {
        return kInvalidParam;
    }
    uint32_t length = std::min(bytes, Size() - byteOffset);
    staging_.resize(length);
    std::memcpy(staging_.data(), reinterpret_cast<const uint8_t*>(data_.data()) + byteOffset,
                length);
    lockOffset_ = byteOffset;
    locked_ = true;
    *region = staging_.data();
    *regionBytes = length;
    return kOk;
}

Result SoundBuffer::Unlock(uint8_t* region, uint32_t bytesWritten) {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    if (!locked_ || region != staging_.data() || bytesWritten > staging_.size()) {
        return kInvalidParam;
    }
    std::memcpy(reinterpret_cast<uint8_t*>(data_.data()) + lockOffset_, staging_.data(),
                bytesWritten);
    locked_ = false;
    UpdateGuardFrame();
    return kOk;
}

void SoundBuffer::MarkLost() {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    lost_ = true;
}

Result SoundBuffer::Restore() {
    std::lock_guard<std::mutex> hold(device_->mutex_);
    lost_ = false;
    return kOk;
}

// The frame after the last one is what the interpolation of the last frame leans on: the
// first frame when the buffer loops, the last one again when it plays once.
void SoundBuffer::UpdateGuardFrame() {
    const size_t channels = static_cast<size_t>(format_.channels);
    const size_t guard = data_.size() - channels;
    const size_t from = looping_ ? 0 : guard - channels;
    std::copy_n(data_.begin() + from, channels, data_.begin() + guard);
}

// Adds `frames` output frames of this buffer into the accumulator, resampling its
// frequency to the output rate by linear interpolation, and moves the cursor on. The
// output is made in runs that each end where the cursor passes the buffer's end, so the
// inner loop has nothing to test but the fraction. Called under the device's lock.
void SoundBuffer::MixInto(int32_t* accumulator, int32_t frames, int32_t outputRate) {
    const uint64_t total = Frames();
    const uint64_t end = total << 32;
    const uint64_t step = (static_cast<uint64_t>(frequency_) << 32) / outputRate;
    const uint64_t notifyFrame = notifyOffset_ / format_.BlockAlign();
    if (position_ >= end) {
        if (!looping_) {
            playing_ = false;
            return;
        }
        position_ %= end;
    }
    const Voice voice{data_.data(), step, leftGain_, rightGain_};
    int32_t done = 0;
    while (done < frames) {
        const uint64_t toEnd = (end - position_ + step - 1) / step;
        const int32_t run = static_cast<int32_t>(std::min<uint64_t>(toEnd, frames - done));
        const uint64_t startFrame = position_ >> 32;
        position_ = format_.channels == 2
                        ? MixRun<2>(voice, position_, accumulator + 2 * done, run)
                        : MixRun<1>(voice, position_, accumulator + 2 * done, run);
        done += run;
        // The notification byte is passed once the frame holding it has been played.
        if (notifyEvent_ != nullptr && startFrame <= notifyFrame &&
            notifyFrame < (position_ >> 32)) {
            notifyEvent_->Set();
        }
        // The end is met at once: a looping cursor never reads as the buffer's size, and
        // a one-shot stops on its last frame.
        if (position_ >= end) {
            if (!looping_) {
                playing_ = false;
                position_ = end;
                return;
            }
            position_ -= end;
        }
    }
}

// ---- SoundNotify ----

SoundNotify::~SoundNotify() {
    SetNotificationPosition(0, nullptr);
}

Result SoundNotify::SetNotificationPosition(uint32_t byteOffset, Event* event) {
    if (event != nullptr && byteOffset >= buffer_->Size()) {
        return kInvalidParam;
    }
    std::lock_guard<std::mutex> hold(buffer_->device_->mutex_);
    buffer_->notifyOffset_ = byteOffset;
    buffer_->notifyEvent_ = event;
    return kOk;
}

// ---- SoundDevice ----

SoundDevice* SoundDevice::Create() {
    auto* device = new SoundDevice();
    if (!device->Open()) {
        delete device;
        return nullptr;
    }
    return device;
}

SoundDevice* SoundDevice::CreateManual() {
    return new SoundDevice();
}

void SoundDevice::FailNextOpens(int count) {
    failNextOpens = count;
}

void SoundDevice::AddRef() {
    ++references_;
}

void SoundDevice::Release() {
    if (--references_ == 0) {
        delete this;
    }
}

SoundDevice::~SoundDevice() {
    CloseOutput();
}

bool SoundDevice::Open() {
    if (OpenDriver(nullptr)) {
        return true;
    }
    std::fprintf(stderr, "No sound output found: the game plays silent.\n");
    return OpenDriver("dummy");
}

bool SoundDevice::OpenDriver(const char* driverName) {
    if (failNextOpens > 0) {
        --failNextOpens;
        return false;
    }
    if (driverName == nullptr) {
        // Unless SDL_AUDIODRIVER names the back end, only those that can answer are tried.
        const char* named = std::getenv("SDL_AUDIODRIVER");
        if (named == nullptr || named[0] == '\0') {
            const std::string order = AudioDriverOrder(FindAudioOutputs());
            if (order.empty()) {
                return false;
            }
            SDL_SetHint(SDL_HINT_AUDIODRIVER, order.c_str());
        }
        audioSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioSubsystem_) {
            return false;
        }
    } else {
        dummyDriver_ = SDL_AudioInit(driverName) == 0;
        if (!dummyDriver_) {
            return false;
        }
    }
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    want.samples = kOutputPeriodFrames;
    want.callback = &SoundDevice::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our 44.1 kHz stereo to whatever the output takes.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audioDevice_ == 0) {
        CloseOutput();
        return false;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    dummyOutput_ = current != nullptr && std::strcmp(current, "dummy") == 0;
    SDL_PauseAudioDevice(audioDevice_, 0);
    return true;
}

void SoundDevice::CloseOutput() {
    if (audioDevice_ != 0) {
        SDL_CloseAudioDevice(audioDevice_);
        audioDevice_ = 0;
    }
    if (dummyDriver_) {
        SDL_AudioQuit();
        dummyDriver_ = false;
    }
    if (audioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
    }
}

void SoundDevice::AudioCallback(void* device, uint8_t* stream, int bytes) {
    auto* self = static_cast<SoundDevice*>(device);
    self->Mix(reinterpret_cast<int16_t*>(stream), bytes / (kOutputChannels * 2));
}

std::unique_ptr<SoundBuffer> SoundDevice::CreateBuffer(const PcmFormat& format, uint32_t bytes) {
    bool playable = (format.channels == 1 || format.channels == 2) && format.bitsPerSample == 16 &&
                    format.samplesPerSecond >= static_cast<int32_t>(kFrequencyMin) &&
                    format.samplesPerSecond <= static_cast<int32_t>(kFrequencyMax);
    if (!playable || bytes == 0 || bytes % format.BlockAlign() != 0) {
        return nullptr;
    }
    std::unique_ptr<SoundBuffer> buffer;
    try {
        buffer.reset(new SoundBuffer(this, format, bytes));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    AddRef();
    Attach(buffer.get());
    return buffer;
}

void SoundDevice::Attach(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> hold(mutex_);
    buffers_.push_back(buffer);
}

void SoundDevice::Detach(SoundBuffer* buffer) {
    std::lock_guard<std::mutex> hold(mutex_);
    buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), buffer), buffers_.end());
}

void SoundDevice::SetMasterVolume(int32_t volume) {
    const int64_t v = std::clamp(volume, kMasterVolumeMin, kMasterVolumeMax);
    // Squared, so that each step sounds about as large as the last: 50 is about -12 dB.
    masterGain_.store(static_cast<int32_t>(v * v * 65536 / (kMasterVolumeMax * kMasterVolumeMax)));
}

// Every playing buffer is summed into 32 bits; the master volume scales the sum, and the
// final stage turns it into 16 bits once, through the limiter.
void SoundDevice::Mix(int16_t* out, int32_t frames) {
    std::lock_guard<std::mutex> hold(mutex_);
    accumulator_.assign(static_cast<size_t>(frames) * kOutputChannels, 0);
    for (SoundBuffer* buffer : buffers_) {
        if (buffer->playing_) {
            buffer->MixInto(accumulator_.data(), frames, kOutputRate);
        }
    }
    const int64_t gain = masterGain_.load();
    if (gain != 65536) {
        for (int32_t& sum : accumulator_) {
            sum = static_cast<int32_t>(sum * gain / 65536);
        }
    }
    limiter_.Process(accumulator_.data(), out, frames);
}

}  // namespace platform
