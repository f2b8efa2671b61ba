#pragma once
// The sound device: a software mixer that plays secondary buffers of 16-bit PCM into one
// 44.1 kHz stereo output. Each buffer has its own format, size, play cursor, volume, pan
// and frequency, and may carry one position notification. The mixer runs in SDL's audio
// callback; tests create a device without SDL and run the mixer by hand.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/event.h"
#include "platform/sound_limiter.h"
#include "platform/surface.h"

namespace platform {

constexpr Result kSoundBufferLost = static_cast<Result>(0x88780096);
constexpr Result kInvalidParam = static_cast<Result>(0x80070057);

constexpr int32_t kOutputRate = 44100;
constexpr int32_t kOutputChannels = 2;
constexpr int32_t kOutputPeriodFrames = 512;  // about 12 ms a callback

// Volume and pan in hundredths of a decibel. -10000 is silence; pan -10000 is the left
// channel alone, 10000 the right alone, 0 both at full level.
constexpr int32_t kVolumeMin = -10000;
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;
constexpr int32_t kMasterVolumeMin = 0;
constexpr int32_t kMasterVolumeMax = 100;
constexpr uint32_t kFrequencyMin = 100;
constexpr uint32_t kFrequencyMax = 100000;

struct PcmFormat {
    int32_t channels = 2;          // 1 or 2
    int32_t samplesPerSecond = 0;  // frames per second
    int32_t bitsPerSample = 16;    // only 16 is played
    int32_t BlockAlign() const { return channels * bitsPerSample / 8; }
};

class SoundDevice;

// One secondary buffer. All calls are safe from any thread; the mixer reads the buffer
// under the device's lock.
class SoundBuffer {
public:
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    uint32_t Size() const { return bytes_; }

    Result Play(bool looping);
    Result Stop();
    bool IsPlaying() const;
    Result GetCurrentPosition(uint32_t* playCursor) const;  // in bytes
    Result SetCurrentPosition(uint32_t byteOffset);         // 0..Size(); Size() is the end
    Result SetVolume(int32_t volume);
    Result GetVolume(int32_t* volume) const;
    Result SetPan(int32_t pan);
    Result SetFrequency(uint32_t hz);
    Result GetFrequency(uint32_t* hz) const;

    // Writing: Lock hands out one region starting at byteOffset, cut at the end of the
    // buffer; the bytes reach the buffer at Unlock. A lost buffer refuses the lock.
    Result Lock(uint32_t byteOffset, uint32_t bytes, uint8_t** region, uint32_t* regionBytes);
    Result Unlock(uint8_t* region, uint32_t bytesWritten);

    // Buffers are never lost on this platform; tests mark one lost to reach those paths.
    void MarkLost();
    Result Restore();

private:
    friend class SoundDevice;
    friend class SoundNotify;
    SoundBuffer(SoundDevice* device, const PcmFormat& format, uint32_t bytes);
    void MixInto(int32_t* accumulator, int32_t frames, int32_t outputRate);
    void UpdateGains();
    void UpdateGuardFrame();
    uint32_t Frames() const { return Size() / format_.BlockAlign(); }

    SoundDevice* device_;
    PcmFormat format_;
    uint32_t bytes_;
    std::vector<int16_t> data_;     // the frames, then one guard frame (UpdateGuardFrame)
    std::vector<uint8_t> staging_;  // what Lock hands out
    uint32_t lockOffset_ = 0;
    bool locked_ = false;
    bool lost_ = false;
    bool playing_ = false;
    bool looping_ = false;
    uint64_t position_ = 0;  // play cursor in frames, 32.32 fixed point
    int32_t volume_ = 0;
    int32_t pan_ = 0;
    int32_t leftGain_ = 65536;  // 16.16 fixed point, from volume and pan
    int32_t rightGain_ = 65536;
    uint32_t frequency_ = 0;
    uint32_t notifyOffset_ = 0;
    Event* notifyEvent_ = nullptr;
};

// The buffer's notification interface: one position, one event, set by the mixer when
// the play cursor passes that byte.
class SoundNotify {
public:
    explicit SoundNotify(SoundBuffer* buffer) : buffer_(buffer) {}
    ~SoundNotify();  // takes the notification off the buffer
    Result SetNotificationPosition(uint32_t byteOffset, Event* event);

private:
    SoundBuffer* buffer_;
};

class SoundDevice {
public:
    // Opens the default output (audio_drivers.h: where SDL_AUDIODRIVER names none, only the
    // back ends that can answer are tried); with none, SDL's dummy driver (silent, cursors
    // advance), and one line on standard error says so. Null only when both fail. Counted:
    // Release the last reference to free it.
    static SoundDevice* Create();
    // A device without SDL: the caller runs the mixer with Mix.
    static SoundDevice* CreateManual();

    void AddRef();
    void Release();

    // A buffer of `bytes` bytes, silent, stopped, at cursor 0 and the format's rate.
    // Null when the format or the size cannot be played.
    std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, uint32_t bytes);

    // Mixes `frames` frames of interleaved stereo into `out`, moving every cursor on. The
    // limiter carries over from one call to the next.
    void Mix(int16_t* out, int32_t frames);

    // The player's master volume, 0 (silent) to 100 (the mix as it is, the default),
    // applied to the sum of every buffer before the limiter. Any thread.
    void SetMasterVolume(int32_t volume);

    bool IsDummyOutput() const { return dummyOutput_; }

    // Test switch: the next `count` attempts to open an SDL output fail (the first the
    // default output, the second the dummy one).
    static void FailNextOpens(int count);

private:
    SoundDevice() = default;
    ~SoundDevice();
    bool Open();
    bool OpenDriver(const char* driverName);
    void CloseOutput();
    static void AudioCallback(void* device, uint8_t* stream, int bytes);
    void Attach(SoundBuffer* buffer);
    void Detach(SoundBuffer* buffer);

    friend class SoundBuffer;
    friend class SoundNotify;
    std::mutex mutex_;  // guards every buffer's state and the list
    std::vector<SoundBuffer*> buffers_;
    std::vector<int32_t> accumulator_;
    SoundLimiter limiter_;
    std::atomic<int32_t> masterGain_{65536};  // 16.16 fixed point
    std::atomic<int> references_{1};
    uint32_t audioDevice_ = 0;
    bool audioSubsystem_ = false;
    bool dummyOutput_ = false;
    bool dummyDriver_ = false;  // opened by name after the default output failed
};

}  // namespace platform
