/*
 * Plays generated ogg files through OggSound on a manual SoundDevice and compares the output with
 * the decoded file. Sound time moves only when PlayFor mixes, so the cursor, the refills and the
 * end of a sound fall on exact frames. A test makes a file with File, wraps it with Open, fills or
 * starts it with Play, and then lets PlayFor alternate mixing with Service in place of the audio
 * thread. The folder of files is shared by the suite, while the device is new for each test.
 */
#include "audio/ogg_sound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "audio/test_ogg_files.h"

namespace {

using platform::SoundDevice;

// Also the rate the device mixes at, so a file of this rate gives one output frame for each of its
// own frames and can be compared sample by sample.
constexpr int kRate = 44100;

// The sounds are locals of the test bodies, so they are destroyed before TearDown releases the
// device they were opened on. Keep that order if a sound is ever stored in the fixture.
class OggSoundTest : public testing::Test {
protected:
    static void SetUpTestSuite() { folder = new TestSoundFolder(); }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override { device = SoundDevice::CreateManual(); }
    void TearDown() override { device->Release(); }

    std::string File(const std::string& name, int channels, int rate, int64_t frames,
                     int streams = 1) {
        return folder->Make(name, TestOggSpec{channels, rate, frames, streams});
    }
    // Three seconds is over the two-second limit, so opened with loadWhole 0 this file streams.
    std::string Stereo3s() { return File("stereo3s.ogg", 2, kRate, 3 * kRate); }
    std::string Effect() { return File("effect.ogg", 2, kRate, 11026); }

    // With loadWhole 0 the length decides between a static buffer and a stream; 1 asks for the
    // whole file in the buffer even beyond two seconds.
    std::unique_ptr<OggSound> Open(const std::string& path, int loadWhole) {
        return std::make_unique<OggSound>(path.c_str(), device, loadWhole);
    }

    // Mixes `frames` output frames, calling Service every 20 ms of sound as the audio
    // thread would.
    std::vector<int16_t> PlayFor(OggSound* sound, int64_t frames, bool service) {
        std::vector<int16_t> out;
        // 882 frames. The last piece is cut to what is left, so 1000 frames are mixed as 882 and
        // then 118, and only the part of piece that was written is copied out.
        const int64_t period = kRate / 50;
        std::vector<int16_t> piece(static_cast<size_t>(period) * 2);
        for (int64_t done = 0; done < frames; done += period) {
            const int count = static_cast<int>(std::min(period, frames - done));
            device->Mix(piece.data(), count);
            out.insert(out.end(), piece.begin(), piece.begin() + 2 * count);
            if (service) {
                sound->Service();
            }
        }
        return out;
    }

    uint32_t Cursor(OggSound& sound) {
        uint32_t cursor = 0;
        sound.GetCursor(&cursor);
        return cursor;
    }

    static TestSoundFolder* folder;
    SoundDevice* device = nullptr;
};

TestSoundFolder* OggSoundTest::folder = nullptr;

TEST_F(OggSoundTest, TwoSecondsOrLessIsStaticOneSampleMoreStreams) {
    struct Case {
        const char* name;
        int rate;
        int64_t frames;
        int loadWhole;
        int isStatic;
    };
    // Two seconds at 22050 Hz are 44100 frames. The second and third cases share one file of 44101
    // frames and differ only in loadWhole.
    const Case cases[] = {
        {"two_seconds.ogg", 22050, 2 * 22050, 0, 1},
        {"two_seconds_and_one.ogg", 22050, 2 * 22050 + 1, 0, 0},
        {"two_seconds_and_one.ogg", 22050, 2 * 22050 + 1, 1, 1},
    };
    for (const Case& c : cases) {
        auto sound = Open(File(c.name, 1, c.rate, c.frames), c.loadWhole);
        ASSERT_TRUE(sound->Usable()) << c.name;
        EXPECT_EQ(sound->GetTotalSamples(), c.frames) << c.name;
        EXPECT_EQ(sound->IsStatic(), c.isStatic == 1) << c.name;
        EXPECT_EQ(sound->IsStreaming(), c.isStatic == 0) << c.name;
        // A static buffer has the size of the file at 2 bytes a mono frame, 88200 bytes for the
        // first case and 88202 for the last. A stream gets two seconds whatever its length, 2 *
        // 22050 * 2 = 88200 bytes.
        const uint32_t expectedBuffer =
            c.isStatic ? static_cast<uint32_t>(c.frames * 2) : 2u * c.rate * 2;
        EXPECT_EQ(sound->Buffer()->Size(), expectedBuffer) << c.name;
        EXPECT_EQ(sound->DecodeScratchBytes(), 2u * sound->HalfSize()) << c.name;
        EXPECT_EQ(sound->BaseFrequency(), static_cast<uint32_t>(c.rate)) << c.name;
    }
}

TEST_F(OggSoundTest, BadFilesGiveASilentSoundThatIgnoresEveryCall) {
    {
        std::ofstream damaged(folder->Path("damaged.ogg"), std::ios::binary);
        damaged << "OggS this is not a vorbis stream at all";
    }
    const std::string cases[] = {
        folder->Path("missing.ogg").string(),
        folder->Path("damaged.ogg").string(),
        File("chained.ogg", 2, kRate, kRate / 2, 2),
        File("three_channels.ogg", 3, kRate, kRate / 2),
    };
    for (const std::string& path : cases) {
        auto sound = Open(path, 1);
        EXPECT_FALSE(sound->Usable()) << path;
        EXPECT_EQ(sound->Play(0, 0), SOUND_UNUSABLE) << path;
        EXPECT_EQ(sound->Stop(), SOUND_UNUSABLE);
        EXPECT_EQ(sound->SetCursor(0), SOUND_UNUSABLE);
        EXPECT_EQ(sound->Fill(0, 0, FILL_RESTART), SOUND_UNUSABLE);
        EXPECT_EQ(sound->Service(), SOUND_UNUSABLE);
        EXPECT_EQ(sound->SetVolume(0), SOUND_UNUSABLE);
        EXPECT_EQ(sound->GetTotalSamples(), -1);
        EXPECT_EQ(sound->GetDecodePosition(), -1);
        EXPECT_EQ(sound->HalfSize(), 0u);
        PlayEffect(sound.get());
    }
    PlayEffect(nullptr);
}

// A damaged file may claim any length. A whole load sets aside room only for what the file
// can really hold, and for five minutes at most: beyond either the file is refused, as a
// missing one is, with nothing set aside. A stream needs two seconds whatever the length.
TEST_F(OggSoundTest, AWholeLoadIsRefusedBeyondFiveMinutesOrWhatTheFileCanHold) {
    // Two seconds of 8 kHz mono in a few kilobytes, and ten seconds of it.
    const std::string small = File("short_slow.ogg", 1, 8000, 2 * 8000);
    // 290 s is under the five-minute limit, so that case is refused only because the file is too
    // small to hold 290 * 8000 = 2320000 samples. Were the file much larger, the refusal could no
    // longer be expected.
    ASSERT_LT(std::filesystem::file_size(small), 9000u) << "holds less than 290 s";
    const std::string slow = File("slow.ogg", 1, 8000, 10 * 8000);
    struct Case {
        const char* name;
        std::string from;
        int64_t claimed;
        int loadWhole;
        bool usable;
    };
    // Each limit is reached alone: the small file is refused for its size at 290 s, and the slow
    // one, large enough for five minutes, is accepted at 2400000 samples and refused at 2400001.
    // The streamed cases are accepted with the same or a larger claim.
    const Case cases[] = {
        {"its own length", small, 2 * 8000, 1, true},
        {"4 GB of sound in a few kilobytes", small, 0x3FFFFFFF, 1, false},
        {"290 s in a few kilobytes", small, 290 * 8000, 1, false},
        {"290 s in a few kilobytes, streamed", small, 290 * 8000, 0, true},
        {"five minutes", slow, 300 * 8000, 1, true},
        {"five minutes and a sample", slow, 300 * 8000 + 1, 1, false},
        {"an hour, streamed", slow, 3600 * 8000, 0, true},
    };
    for (const Case& c : cases) {
        const std::filesystem::path claiming = folder->Path("claiming.ogg");
        ASSERT_TRUE(CopyClaimingLength(c.from, claiming, c.claimed)) << c.name;
        auto sound = Open(claiming.string(), c.loadWhole);
        EXPECT_EQ(sound->Usable(), c.usable) << c.name;
        if (c.usable) {
            EXPECT_EQ(sound->GetTotalSamples(), c.claimed) << c.name;
            EXPECT_EQ(sound->Play(0, 0), SOUND_OK) << c.name;
        } else {
            EXPECT_EQ(sound->DecodeScratchBytes(), 0u) << c.name;
            EXPECT_EQ(sound->Buffer(), nullptr) << c.name;
            EXPECT_EQ(OpenHandlesTo(claiming), 0) << c.name << ": the file is closed at once";
        }
    }
}

// Cut short or damaged in the middle: whatever the decoder makes of it, the sound either
// plays or stays silent, and a stream keeps being serviced without hanging.
TEST_F(OggSoundTest, AFileCutShortOrDamagedInsideNeverHangsTheStream) {
    const std::string whole = Stereo3s();
    const auto size = std::filesystem::file_size(whole);
    struct Case {
        const char* name;
        double keep;    // the part of the file kept
        bool scramble;  // bytes overwritten in the middle
    };
    const Case cases[] = {
        {"cut_half.ogg", 0.5, false},
        {"cut_most.ogg", 0.9, false},
        {"scrambled.ogg", 1.0, true},
    };
    for (const Case& c : cases) {
        std::ifstream in(whole, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.resize(static_cast<size_t>(size * c.keep));
        if (c.scramble) {
            // Overwrites 3000 bytes from the middle on with a fixed pattern, so each run damages
            // the file alike. The file needs at least 6000 bytes for the range to stay inside it.
            for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 3000; ++i) {
                bytes[i] = static_cast<char>(i * 31);
            }
        }
        std::ofstream(folder->Path(c.name), std::ios::binary) << bytes;
        auto sound = Open(folder->Path(c.name).string(), 0);
        sound->Play(0, 0);
        // Eight seconds take an undamaged three-second file through its loop twice, so the stream
        // has to get past the damage or the early end more than once. A hang would show as a call
        // that does not return.
        PlayFor(sound.get(), 8 * kRate, true);
        if (sound->Usable()) {
            EXPECT_LE(sound->GetDecodePosition(), sound->GetTotalSamples()) << c.name;
        }
    }
}

// A usable sound keeps its file open while it lives; one refused after the decoder took
// the file gives it back at once, with everything else it took.
TEST_F(OggSoundTest, ASoundClosesItsFileWhenItGoesAndARefusedOneAtOnce) {
    const std::string cases[] = {
        Effect(),
        File("chained.ogg", 2, kRate, kRate / 2, 2),
        File("three_channels.ogg", 3, kRate, kRate / 2),
    };
    for (const std::string& path : cases) {
        auto sound = Open(path, 1);
        EXPECT_EQ(OpenHandlesTo(path), sound->Usable() ? 1 : 0) << path;
        if (!sound->Usable()) {
            EXPECT_EQ(sound->DecodeScratchBytes(), 0u) << path;
        }
        sound.reset();
        EXPECT_EQ(OpenHandlesTo(path), 0) << path;
    }
}

TEST_F(OggSoundTest, WithoutADeviceTheSoundIsUnusable) {
    OggSound sound(Effect().c_str(), nullptr, 1);
    EXPECT_FALSE(sound.Usable());
    EXPECT_EQ(sound.Play(0, 0), SOUND_UNUSABLE);
}

TEST_F(OggSoundTest, PrimedNotStartedThenPlayEffectStartsFromTheFirstSample) {
    const std::string path = Effect();
    auto sound = Open(path, 1);
    sound->SetLooping(0);
    // The second argument fills the buffer without starting it, so Primed is true while neither
    // the sound nor its buffer is playing.
    ASSERT_EQ(sound->Play(0, 1), SOUND_OK);
    EXPECT_TRUE(sound->Primed());
    EXPECT_FALSE(sound->Playing());
    EXPECT_FALSE(sound->Buffer()->IsPlaying());

    PlayEffect(sound.get());
    EXPECT_TRUE(sound->Buffer()->IsPlaying());
    const std::vector<int16_t> decoded = DecodeWholeFile(path);
    const int64_t frames = sound->GetTotalSamples();
    // The 100 frames beyond the end come back as 200 zero samples, checked below; the comparison
    // with decoded stops at the file's own length.
    std::vector<int16_t> first = PlayFor(sound.get(), frames + 100, false);
    EXPECT_FALSE(sound->Buffer()->IsPlaying()) << "a one-shot stops by itself";
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), first.begin()));
    EXPECT_EQ(std::vector<int16_t>(first.begin() + 2 * frames, first.end()),
              std::vector<int16_t>(200, 0));

    // No Service ran since the first pass ended, so PlayEffect itself has to bring the cursor back
    // from the end of the buffer.
    PlayEffect(sound.get());
    std::vector<int16_t> second = PlayFor(sound.get(), frames, false);
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), second.begin())) << "again from 0";
}

// Once or looping (the booster is a static loop), every frame is heard in its place, the
// odd last one included, and the loop joins the last frame to the first.
TEST_F(OggSoundTest, AnOddNumberOfFramesKeepsBothHalvesOnWholeFrames) {
    // 1001 stereo frames are 4004 bytes, and half of that, 2002, falls inside a 4-byte frame, so a
    // half cut at size / 2 would not end on a whole frame.
    constexpr int64_t kFrames = 1001;
    for (int channels : {1, 2}) {
        for (int looping : {0, 1}) {
            const std::string path =
                File("odd" + std::to_string(channels) + ".ogg", channels, kRate, kFrames);
            auto sound = Open(path, 1);
            sound->SetLooping(looping);
            ASSERT_EQ(sound->Play(0, 0), SOUND_OK);
            const int64_t played = looping ? 3 * kFrames : kFrames;
            std::vector<int16_t> out = PlayFor(sound.get(), played, false);
            const std::vector<int16_t> decoded = DecodeWholeFile(path);
            for (int64_t frame = 0; frame < played; ++frame) {
                // Frame 1001 of a looping sound maps back to index 0. Mono has one sample for both
                // outputs; in stereo at + channels - 1 is the right one.
                const int64_t at = (frame % kFrames) * channels;
                ASSERT_EQ(out[2 * frame], decoded[at])
                    << channels << " channels, looping " << looping << ", frame " << frame;
                ASSERT_EQ(out[2 * frame + 1], decoded[at + channels - 1])
                    << channels << " channels, looping " << looping << ", frame " << frame;
            }
        }
    }
}

TEST_F(OggSoundTest, PlayFromMinusOneResumesWithoutDecodingPlayFromZeroRefills) {
    auto sound = Open(Stereo3s(), 0);
    ASSERT_EQ(sound->Play(0, 1), SOUND_OK);
    // Silence the buffer behind the sound's back: only a refill brings the music back.
    uint8_t* region = nullptr;
    uint32_t length = 0;
    sound->Buffer()->Lock(0, sound->Buffer()->Size(), &region, &length);
    std::memset(region, 0, length);
    sound->Buffer()->Unlock(region, length);

    // From -1 the buffer plays on as it stands, so the zeros are heard; a refill here would bring
    // the music back. Play(0, 0) then has to decode again from the first frame although the sound
    // is already running.
    ASSERT_EQ(sound->Play(-1, 0), SOUND_OK);
    EXPECT_EQ(PlayFor(sound.get(), 1000, false), std::vector<int16_t>(2000, 0));
    ASSERT_EQ(sound->Play(0, 0), SOUND_OK);
    const std::vector<int16_t> decoded = DecodeWholeFile(Stereo3s());
    std::vector<int16_t> out = PlayFor(sound.get(), 1000, false);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), decoded.begin()));
}

TEST_F(OggSoundTest, SetCursorAcceptsTheBufferSizeAndRefusesOneByteMore) {
    for (const std::string& path : {Effect(), File("odd2.ogg", 2, kRate, 1001)}) {
        auto sound = Open(path, 1);
        const uint32_t size = sound->Buffer()->Size();
        ASSERT_EQ(size, static_cast<uint32_t>(sound->GetTotalSamples()) * 4) << path;
        struct Case {
            uint32_t offset;
            uint16_t result;
        };
        // The order matters: the refused offset comes last, and the cursor must then still stand
        // at size, the last offset accepted. An offset equal to size is the end position, where a
        // finished one-shot rests.
        for (const Case c :
             {Case{0, SOUND_OK}, Case{size, SOUND_OK}, Case{size + 1, SOUND_OUT_OF_RANGE}}) {
            EXPECT_EQ(sound->SetCursor(c.offset), c.result) << path << " " << c.offset;
        }
        EXPECT_EQ(Cursor(*sound), size) << path;
    }
}

TEST_F(OggSoundTest, VolumeIsClampedToSilenceAndFull) {
    auto sound = Open(Effect(), 1);
    struct Case {
        int32_t asked;
        int32_t set;
    };
    // SetVolume on the buffer itself refuses values outside -10000 to 0, so the sound has to clamp
    // before passing them on.
    for (const Case c : {Case{5, 0}, Case{-20000, -10000}, Case{-1234, -1234}, Case{0, 0}}) {
        EXPECT_EQ(sound->SetVolume(c.asked), SOUND_OK);
        int32_t volume = 1;
        sound->Buffer()->GetVolume(&volume);
        EXPECT_EQ(volume, c.set) << c.asked;
    }
}

TEST_F(OggSoundTest, FrequencyIsClampedAndTheBaseRestored) {
    auto sound = Open(File("mono22k.ogg", 1, 22050, 22050), 1);
    sound->SetLooping(0);
    sound->Play(0, 1);
    struct Case {
        uint32_t asked;
        int useBase;
        uint32_t set;
    };
    // 50 and 200000 are brought to the limits of 100 and 100000 Hz. With useBase set the 7 is
    // ignored and the file's own rate comes back.
    const Case cases[] = {
        {50, 0, 100},
        {200000, 0, 100000},
        {30000, 0, 30000},
        {7, 1, 22050},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sound->SetFrequency(c.asked, c.useBase), SOUND_OK);
        uint32_t hz = 0;
        sound->GetFrequency(&hz);
        EXPECT_EQ(hz, c.set) << c.asked;
        // The sound was only primed by Play(0, 1), so it is SetFrequency that set the buffer
        // going.
        EXPECT_TRUE(sound->Buffer()->IsPlaying()) << "the new pitch plays on at once";
    }
}

TEST_F(OggSoundTest, SeekClampsToTheFile) {
    auto sound = Open(Stereo3s(), 0);
    const int64_t total = sound->GetTotalSamples();
    struct Case {
        int64_t asked;
        int64_t decodePos;
    };
    for (const Case c : {Case{-5, 0}, Case{1234, 1234}, Case{total + 100, total}, Case{0, 0}}) {
        EXPECT_EQ(sound->Seek(c.asked), SOUND_OK);
        EXPECT_EQ(sound->GetDecodePosition(), c.decodePos) << c.asked;
    }
}

TEST_F(OggSoundTest, AOneShotThatRanOutIsRewoundByItsService) {
    auto sound = Open(Effect(), 1);
    sound->SetLooping(0);
    sound->Play(0, 0);
    // Ten frames past the end stop the buffer with its cursor at the size; service is off so that
    // the rewind can be seen happening in the one call below.
    PlayFor(sound.get(), sound->GetTotalSamples() + 10, false);
    EXPECT_EQ(Cursor(*sound), sound->Buffer()->Size());
    EXPECT_EQ(sound->Service(), SOUND_OK);
    EXPECT_EQ(Cursor(*sound), 0u);
}

TEST_F(OggSoundTest, FillRefusesTwoModesAtOnce) {
    auto sound = Open(Effect(), 1);
    EXPECT_EQ(sound->Fill(-1, 0, FILL_RESTART | FILL_TO_HALF_END), SOUND_BAD_MODE);
    EXPECT_FALSE(sound->Primed());
}

TEST_F(OggSoundTest, CatchUpWritesExactlyWhatWasPlayedAndNothingWhenTheCursorStood) {
    auto sound = Open(Stereo3s(), 0);
    ASSERT_EQ(sound->Play(0, 0), SOUND_OK);
    // Play filled the whole two-second buffer, 88200 frames, which brought the write offset round
    // to 0.
    const int64_t decoded = sound->GetDecodePosition();
    EXPECT_EQ(decoded, 2 * kRate) << "two seconds ahead";
    EXPECT_EQ(sound->WriteOffset(), 0u);

    // Nothing was mixed, so the cursor and the write offset are both 0. That has to be read as
    // nothing to write and not as a whole buffer played, or two seconds of music would be skipped.
    EXPECT_EQ(sound->Fill(-1, 0, FILL_CATCH_UP), SOUND_OK);
    EXPECT_EQ(sound->WriteOffset(), 0u);
    EXPECT_EQ(sound->GetDecodePosition(), decoded);

    // 1000 stereo frames free 4000 bytes, and the fill writes just those: the decoder goes from
    // 88200 to 89200.
    PlayFor(sound.get(), 1000, false);
    EXPECT_EQ(sound->Fill(-1, 0, FILL_CATCH_UP), SOUND_OK);
    EXPECT_EQ(sound->WriteOffset(), 1000u * 4);
    EXPECT_EQ(sound->GetDecodePosition(), decoded + 1000);
}

TEST_F(OggSoundTest, ALostBufferIsRestoredWhileFilling) {
    const std::string path = Effect();
    auto sound = Open(path, 1);
    sound->SetLooping(0);
    // A lost buffer refuses its lock, so the fill inside Play has to restore it and lock again
    // before writing.
    sound->Buffer()->MarkLost();
    ASSERT_EQ(sound->Play(0, 0), SOUND_OK);
    const std::vector<int16_t> decoded = DecodeWholeFile(path);
    std::vector<int16_t> out = PlayFor(sound.get(), sound->GetTotalSamples(), false);
    EXPECT_EQ(out, decoded);
}

// Played by hand for longer than the file, with a service every 20 ms, a stream gives the
// decoded file again and again without a gap, a repeat or a frame out of place, whether
// or not the file's length falls on a service.
TEST_F(OggSoundTest, AStreamReproducesTheFileSampleForSampleAcrossTheLoop) {
    struct Case {
        const char* name;
        int channels;
        int rate;
        int64_t frames;
    };
    // The service period is 882 frames: 132300 is 150 periods exactly, while 110287 and 49617 end
    // inside one. All three files are longer than two seconds, so they stream with loadWhole 0.
    const Case cases[] = {
        {"stereo3s.ogg", 2, kRate, 3 * kRate},
        {"mono_uneven.ogg", 1, kRate, 5 * kRate / 2 + 37},
        {"stereo22k.ogg", 2, 22050, 22050 * 9 / 4 + 5},
    };
    for (const Case& c : cases) {
        const std::string path = File(c.name, c.channels, c.rate, c.frames);
        auto sound = Open(path, 0);
        ASSERT_TRUE(sound->IsStreaming()) << c.name;
        ASSERT_EQ(sound->Play(0, 0), SOUND_OK);
        sound->SetFrequency(0, 1);  // the file's own rate: one output frame a file frame
        // Makes the 22050 Hz file also advance one frame per output frame, so no interpolated
        // samples come between and the comparison can be exact. Its two-second buffer then drains
        // in one second, still far longer than the 20 ms between services.
        sound->Buffer()->SetFrequency(kRate);
        const std::vector<int16_t> decoded = DecodeWholeFile(path);
        ASSERT_EQ(decoded.size(), static_cast<size_t>(c.channels * c.frames)) << c.name;
        const int64_t played = 8 * kRate;
        std::vector<int16_t> out = PlayFor(sound.get(), played, true);
        for (int64_t frame = 0; frame < played; ++frame) {
            const int64_t at = (frame % c.frames) * c.channels;
            ASSERT_EQ(out[2 * frame], decoded[at]) << c.name << " frame " << frame;
            ASSERT_EQ(out[2 * frame + 1], decoded[at + c.channels - 1])
                << c.name << " frame " << frame;
        }
        int64_t position = 0;
        sound->GetPlayPosition(&position);
        EXPECT_NEAR(static_cast<double>(position), static_cast<double>(played % c.frames), 1.0)
            << c.name << ": the play position follows the loop";
    }
}

// Started at its very last sample the decoder has nothing more to give: a looping stream
// goes on from the file's start, one that does not loop stays silent.
TEST_F(OggSoundTest, AStreamStartedAtItsEndLoopsOnFromTheStartOrStaysSilent) {
    const std::string path = Stereo3s();
    const std::vector<int16_t> decoded = DecodeWholeFile(path);
    for (int looping : {1, 0}) {
        auto sound = Open(path, 0);
        sound->SetLooping(looping);
        ASSERT_EQ(sound->Play(sound->GetTotalSamples(), 0), SOUND_OK);
        std::vector<int16_t> out = PlayFor(sound.get(), kRate, true);
        if (looping) {
            EXPECT_TRUE(std::equal(out.begin(), out.end(), decoded.begin()));
        } else {
            EXPECT_EQ(out, std::vector<int16_t>(out.size(), 0));
        }
    }
}

TEST_F(OggSoundTest, AStreamThatDoesNotLoopStopsAtTheServiceAfterItsEnd) {
    const std::string path = Stereo3s();
    auto sound = Open(path, 0);
    sound->SetLooping(0);
    ASSERT_EQ(sound->Play(0, 0), SOUND_OK);
    const int64_t period = kRate / 50;
    int64_t played = 0;
    // The bound of five seconds ends the loop if the sound does not stop. Each round mixes and
    // services one 882-frame period, and 132300 frames are 150 of them, so the stop is allowed
    // after round 150 or 151.
    while (sound->Playing() && played < 5 * kRate) {
        PlayFor(sound.get(), period, true);
        played += period;
    }
    EXPECT_FALSE(sound->Buffer()->IsPlaying());
    EXPECT_GE(played, 3 * kRate);
    EXPECT_LE(played, 3 * kRate + period);
}

}  // namespace
