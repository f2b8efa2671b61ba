/*
 * Tests the sound manager through its list of registered sounds, its audio thread and the parking
 * handshake that holds that thread still. The fixture sets up a manager for each test; the tests
 * register streams, start the thread themselves and then poll shared state such as audioParked,
 * because the thread answers in its own time. A sound the thread may service has to outlive its
 * place in the list, so it is either held by the fixture or dropped from the list by a shutdown
 * before the test frees it.
 */
#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "audio/test_ogg_files.h"
#include "platform/faults.h"
#include "support/slowness.h"

namespace {

using std::chrono::milliseconds;

// True once `condition` holds, false if it still does not after a second (scaled by the
// build's slowness).
template <typename Condition>
bool Eventually(Condition condition) {
    // The condition is tested before the time limit, so one that already holds returns at once
    // without a sleep.
    const slowness::Guard guard(1000);
    while (!condition()) {
        if (guard.RunOut()) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

// Gives each test a fresh manager and device, while the encoded music file is made once and shared
// by the suite.
class SoundManagerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TestSoundFolder();
        // 132300 frames, so the position of 88200 that the service tests wait for still lies
        // inside the file.
        music = folder->Make("music.ogg", TestOggSpec{2, 44100, 3 * 44100, 1});
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        device = platform::SoundDevice::CreateManual();
        ASSERT_EQ(InitSoundManager(), 1);
    }
    void TearDown() override {
        ShutdownSoundManager();
        // Withdrawn explicitly because the test without a thread ends with its request still on,
        // which could park the next test's thread.
        RequestAudioPark(false);
        device->Release();
    }
    OggSound* NewStream() {
        auto* sound = new OggSound(music.c_str(), device, 0);
        sound->Play(0, 1);
        return sound;
    }
    // A stream for the audio thread to service: kept until TearDown has stopped the
    // thread, which would otherwise service a sound being freed.
    OggSound* ServicedStream() {
        serviced.reset(NewStream());
        return serviced.get();
    }

    static TestSoundFolder* folder;
    static std::string music;
    platform::SoundDevice* device = nullptr;
    std::unique_ptr<OggSound> serviced;  // freed after TearDown
};

TestSoundFolder* SoundManagerTest::folder = nullptr;
std::string SoundManagerTest::music;

TEST_F(SoundManagerTest, RegistersEachSoundOnceAndNoNull) {
    std::unique_ptr<OggSound> sound(NewStream());
    EXPECT_EQ(RegisterSound(nullptr), 0);
    EXPECT_EQ(RegisterSound(sound.get()), 1);
    EXPECT_EQ(RegisterSound(sound.get()), 0);
    EXPECT_EQ(soundList.size(), 1u);
    // TearDown shuts the manager down again, so a second shutdown in a row has to be harmless.
    ShutdownSoundManager();
    EXPECT_TRUE(soundList.empty());
    EXPECT_EQ(RegisterSound(sound.get()), 0) << "no manager, no list";
}

TEST_F(SoundManagerTest, DeletesOnlyRegisteredSounds) {
    std::unique_ptr<OggSound> stranger(NewStream());
    stranger->Play(-1, 0);
    EXPECT_EQ(DeleteRegisteredSound(stranger.get()), 0);
    EXPECT_TRUE(stranger->Playing()) << "left alone: not even stopped";
    EXPECT_EQ(DeleteRegisteredSound(nullptr), 0);

    // No unique_ptr here: a successful DeleteRegisteredSound frees the sound, and a second owner
    // would free it twice.
    OggSound* registered = NewStream();
    RegisterSound(registered);
    EXPECT_EQ(DeleteRegisteredSound(registered), 1);
    EXPECT_TRUE(soundList.empty());
}

TEST_F(SoundManagerTest, StartsOneThreadOnlyAndInitShutsTheOldOneDown) {
    EXPECT_EQ(StartAudioThread(), 1);
    EXPECT_EQ(StartAudioThread(), 0);
    std::unique_ptr<OggSound> sound(NewStream());
    RegisterSound(sound.get());
    EXPECT_EQ(InitSoundManager(), 1);
    EXPECT_EQ(audioThreadRunning, 0);
    // The emptied list keeps the thread started below away from the sound, which is freed at the
    // end of this scope while that thread still runs.
    EXPECT_TRUE(soundList.empty());
    EXPECT_EQ(StartAudioThread(), 1);
}

TEST_F(SoundManagerTest, AThreadThatCannotStartIsReportedAndLeavesNoneRunning) {
    // One failed start uses the fault up. The failure must leave no running mark behind, or the
    // retry would be refused as a second thread.
    platform::ArmFault(platform::Fault::kStartThread);
    EXPECT_EQ(StartAudioThread(), 0);
    EXPECT_EQ(audioThreadRunning, 0);
    EXPECT_EQ(StartAudioThread(), 1) << "the next start succeeds";
}

TEST_F(SoundManagerTest, TheThreadServicesRegisteredSounds) {
    OggSound* sound = ServicedStream();
    RegisterSound(sound);
    StartAudioThread();
    sound->EndEvent()->Set();  // as if the cursor had passed the buffer's end
    EXPECT_TRUE(Eventually([&] { return sound->StartSample() == 2 * 44100; }))
        << "the service moved the lap on";
}

TEST_F(SoundManagerTest, ParksWhileAskedAndServicesNothing) {
    OggSound* sound = ServicedStream();
    RegisterSound(sound);
    StartAudioThread();
    RequestAudioPark(true);
    WaitForAudioParked(1);
    EXPECT_EQ(audioParked, 1);
    sound->EndEvent()->Set();
    // Five service periods give a thread that ignored the park ample chance to take the event.
    std::this_thread::sleep_for(milliseconds(5 * kAudioServicePeriodMs));
    EXPECT_TRUE(sound->EndEvent()->Wait(0)) << "no service took the end of the buffer";

    // The successful wait above can use up the signal, so it is set again for the service to find
    // once the park ends.
    sound->EndEvent()->Set();
    RequestAudioPark(false);
    WaitForAudioParked(0);
    EXPECT_EQ(audioParked, 0);
    EXPECT_TRUE(Eventually([&] { return sound->StartSample() == 2 * 44100; }));
}

TEST_F(SoundManagerTest, ParkingAcknowledgementsComeWithinAPeriodOrTwo) {
    StartAudioThread();
    // Each value differs from the one before it, so a stale acknowledgement cannot satisfy the
    // wait.
    for (int32_t park : {1, 0, 1, 0}) {
        RequestAudioPark(park != 0);
        EXPECT_TRUE(Eventually([&] { return audioParked == park; })) << park;
    }
}

TEST_F(SoundManagerTest, WaitingForTheParkNeverHangsWithoutAThread) {
    // With no thread started, nothing answers the request; a wait that relied on the flag alone
    // would block here for good.
    RequestAudioPark(true);
    WaitForAudioParked(1);
    EXPECT_EQ(audioParked, 0) << "nobody parked; the wait returned anyway";
}

TEST_F(SoundManagerTest, ShutdownEndsTheThreadAndLeavesTheSoundsAlone) {
    std::unique_ptr<OggSound> sound(NewStream());
    sound->Play(-1, 0);
    RegisterSound(sound.get());
    StartAudioThread();
    ShutdownSoundManager();
    EXPECT_EQ(audioThreadRunning, 0);
    EXPECT_EQ(soundManagerReady, 0);
    EXPECT_TRUE(soundList.empty());
    EXPECT_TRUE(sound->Playing());
    EXPECT_TRUE(sound->Usable());
    EXPECT_EQ(StartAudioThread(), 0) << "a manager that is shut down starts nothing";
}

}  // namespace
