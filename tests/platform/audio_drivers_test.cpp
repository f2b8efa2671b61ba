// Which audio back ends a start tries: only those the system shows it can answer, so that
// a start without sound says so in one line of the game's own and no library complains.
#include "platform/audio_drivers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/env_override.h"
#include "platform/sound_device.h"

namespace {

namespace fs = std::filesystem;

TEST(AudioDrivers, OnlyWhatIsThereIsTriedInSdlsOrder) {
    using platform::AudioOutputs;
    struct Case {
        AudioOutputs outputs;
        const char* order;
    };
    const Case cases[] = {
        {{}, ""},
        {{.soundCard = true}, "alsa"},
        {{.pipewireServer = true}, "pipewire"},
        {{.pulseServer = true, .soundCard = true}, "pulseaudio,alsa"},
        {{.ossDevice = true}, "dsp"},
        {{true, true, true, true}, "pulseaudio,alsa,pipewire,dsp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::AudioDriverOrder(c.outputs), c.order);
    }
}

TEST(AudioDrivers, ASoundServerIsFoundByItsNameOrItsSocket) {
    const fs::path runtime =
        fs::temp_directory_path() / ("tarsolan-runtime-" + std::to_string(getpid()));
    fs::create_directories(runtime / "pulse");
    EnvOverride dir("XDG_RUNTIME_DIR", runtime.c_str());
    EnvOverride pulse("PULSE_SERVER", nullptr);
    EnvOverride pipewire("PIPEWIRE_REMOTE", nullptr);
    EXPECT_FALSE(platform::FindAudioOutputs().pipewireServer);
    {
        EnvOverride named("PIPEWIRE_REMOTE", "pipewire-1");
        EXPECT_TRUE(platform::FindAudioOutputs().pipewireServer);
    }
    std::ofstream(runtime / "pipewire-0").put('\0');
    std::ofstream(runtime / "pulse" / "native").put('\0');
    const platform::AudioOutputs found = platform::FindAudioOutputs();
    EXPECT_TRUE(found.pipewireServer);
    EXPECT_TRUE(found.pulseServer);
    fs::remove_all(runtime);
}

// Run where no back end is named: with no sound output (as on the machines the tests run
// on), the only line on standard error is the game's own; with one, there is none.
TEST(AudioDrivers, AStartWithoutSoundSaysSoInOneLineOfItsOwn) {
    EnvOverride unnamed("SDL_AUDIODRIVER", nullptr);
    testing::internal::CaptureStderr();
    platform::SoundDevice* device = platform::SoundDevice::Create();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(device, nullptr);
    if (device->IsDummyOutput()) {
        EXPECT_EQ(said, "No sound output found: the game plays silent.\n");
    } else {
        EXPECT_EQ(said, "");
    }
    device->Release();
}

}  // namespace
