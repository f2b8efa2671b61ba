// An Ogg file as the data dir may hold it, opened as a whole-file sound and as a stream and
// played for three seconds through the mixer run by hand, with the audio thread's service
// every 20 ms: nothing crashes, hangs or overruns, a stream's decoder never runs past the
// file's end, and a sound, usable or not, gives its file back when it goes.
#include <memory>
#include <vector>

#include "audio/ogg_sound.h"
#include "audio/test_ogg_files.h"
#include "fuzz_support.h"
#include "platform/sound_device.h"

namespace {

constexpr int kPeriodFrames = platform::kOutputRate / 50;  // the audio thread's 20 ms
constexpr int kPeriods = 150;                              // three seconds

void PlayAWhile(platform::SoundDevice* device, OggSound& sound) {
    std::vector<int16_t> out(kPeriodFrames * platform::kOutputChannels);
    sound.Play(0, 0);
    for (int i = 0; i < kPeriods; ++i) {
        device->Mix(out.data(), kPeriodFrames);
        sound.Service();
        if (i == kPeriods / 2) {
            PlayEffect(&sound);  // as an effect is played again mid-way
        }
        if (sound.Usable()) {
            FUZZ_CHECK(sound.GetDecodePosition() <= sound.GetTotalSamples());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::SoundDevice* const device = platform::SoundDevice::CreateManual();
    const std::filesystem::path path = FuzzHome() / "sound.ogg";
    WriteFuzzFile(path, data, size);
    for (int loadWhole : {1, 0}) {
        auto sound = std::make_unique<OggSound>(path.c_str(), device, loadWhole);
        PlayAWhile(device, *sound);
        sound.reset();
        FUZZ_CHECK(OpenHandlesTo(path) == 0);
    }
    return 0;
}
