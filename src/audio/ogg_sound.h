#pragma once
// One Ogg Vorbis file played through one sound buffer. A static sound holds the whole
// decoded file; a streaming one holds two seconds in a circular buffer that the audio
// thread keeps refilling behind the play cursor. A missing or bad file gives a sound that
// exists, stays silent and ignores every call.
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/event.h"
#include "platform/sound_device.h"

// Result codes of the sound operations (nobody acts on them).
constexpr uint16_t SOUND_OK = 1;
constexpr uint16_t SOUND_FAILED = 16;        // lock wait, decoder seek or read, unlock
constexpr uint16_t SOUND_DEVICE_ERROR = 17;  // a buffer call failed
constexpr uint16_t SOUND_UNUSABLE = 18;      // never opened, or a fatal error since
constexpr uint16_t SOUND_BAD_MODE = 19;      // more than one Fill mode
constexpr uint16_t SOUND_OUT_OF_RANGE = 20;  // SetCursor beyond the buffer

// Fill modes (bits; one at a time).
constexpr int FILL_CATCH_UP = 0;     // write what was played since the last fill
constexpr int FILL_RESTART = 2;      // the whole buffer anew from a sample, stopped at 0
constexpr int FILL_TO_HALF_END = 4;  // up to the end of a half not being played

class OggSound {
public:
    // `fileName` is a designed name ("music\\Title.ogg") or a Linux path. A file loaded
    // whole must hold what it claims, and at most five minutes; beyond, it is refused as a
    // bad file is. A refused sound gives back at once everything it took.
    OggSound(const char* fileName, platform::SoundDevice* directSound, int loadWhole);
    virtual ~OggSound();
    OggSound(const OggSound&) = delete;
    OggSound& operator=(const OggSound&) = delete;

    uint16_t Play(int64_t from, int prepareOnly);
    uint16_t Stop();
    uint16_t SetCursor(uint32_t byteOffset);
    uint16_t GetCursor(uint32_t* byteOffset);
    uint16_t Seek(int64_t sample);
    int64_t GetDecodePosition();
    uint16_t GetPlayPosition(int64_t* sample);
    int64_t GetTotalSamples();
    void SetLooping(int flag);
    uint16_t SetVolume(int32_t volume);
    uint16_t SetFrequency(uint32_t hz, int useBase);
    uint16_t GetFrequency(uint32_t* hz);
    uint16_t Fill(int64_t from, uint32_t byteCount, int mode);
    uint16_t Service();
    uint32_t HalfSize();
    int HalfOf(uint32_t byteOffset);

    // What the sound is and where it stands, each read under the sound's lock.
    bool Usable();
    bool IsStatic();     // holds the whole decoded file
    bool IsStreaming();  // refilled behind the play cursor by the audio thread
    bool Primed();       // Play has filled the buffer at least once
    bool Playing();      // started and not stopped since
    int32_t SampleRate();
    uint32_t BaseFrequency();     // the buffer's frequency as it was made
    int64_t StartSample();        // the sample at buffer byte 0 in this lap
    uint32_t WriteOffset();       // where the next decoded byte goes
    size_t DecodeScratchBytes();  // the decoder's scratch, as large as the buffer
    // The device's buffer, and the event it sets as its cursor passes the last byte (null
    // for a sound that never opened).
    platform::SoundBuffer* Buffer() { return buffer.get(); }
    platform::Event* EndEvent() { return endEvent.get(); }

private:
    // The device reference is taken (and this field set) only once the device is known.
    platform::SoundDevice* directSound = nullptr;
    std::unique_ptr<platform::SoundBuffer> buffer;
    std::unique_ptr<platform::SoundNotify> notify;
    std::unique_ptr<platform::Event> endEvent;  // set as the cursor passes the last byte
    OggVorbis_File vorbisFile{};
    std::vector<uint8_t> pcm;  // decode scratch, as large as the buffer
    uint32_t writeOffset = 0;  // where the next decoded byte goes
    uint32_t wholeBytes = 0;   // static sounds: the whole decoded sound
    int64_t decodePos = 0;     // the sample the decoder delivers next
    int64_t startSample = 0;   // the sample at buffer byte 0 in this lap
    uint32_t wrapSamples = 0;  // after an end-of-file re-base: startSample at the next wrap
    uint32_t cursorBase = 0;   // the cursor sample that counts as startSample
    uint32_t baseFrequency = 0;
    int isStatic = 0;
    int isStreaming = 1;
    int primed = 0;   // Play has filled the buffer at least once
    int playing = 0;  // started and not stopped since
    std::recursive_mutex mutex;
    int32_t sampleRate = 0;
    int32_t channels = 0;
    int64_t totalSamples = 0;
    int looping = 1;
    int usable = 1;

    bool Open(const char* fileName, platform::SoundDevice* device);
    bool OpenDecoder(const char* fileName, int64_t* fileBytes);
    bool CreateBuffer();
    // What the sound took: its buffer and event, the decoder and its file, the device's
    // reference and the scratch. The destructor's work, and a failed open's.
    void FreeEverything();
    bool TakeLock();
    uint32_t BlockSize() const { return static_cast<uint32_t>(channels) * 2; }
    uint32_t BufferBytes();
    uint32_t BufferSamples() { return BufferBytes() / BlockSize(); }
    int64_t PlayPositionAt(uint32_t cursor) const;
    uint16_t FillRestart(int64_t from);
    uint16_t FillRegion(int64_t from, uint32_t count);
    uint16_t Decode(uint32_t length, uint32_t* written);
    uint16_t ServiceEndOfBuffer();
    uint16_t ServiceEndOfFile();

    friend class SoundHold;
};

// Stops a sound, rewinds it and plays it once; how every effect is played. A null sound
// (one whose creation failed) is skipped.
void PlayEffect(OggSound* sound);
