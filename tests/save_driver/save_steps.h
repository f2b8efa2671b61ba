#pragma once
// One step of the kill test's saves, through the game's own save code: the options, all
// eight fields set to the step's number, then the step's result entered into the high-score
// table. The driver takes the steps on the player's files until it is killed; the test takes
// the same steps on copies, to know what each file may hold when the kill comes. Each says
// whether its saves succeeded.
#include <cstdint>
#include <filesystem>
#include <string>

#include "persist/high_scores.h"
#include "persist/little_endian.h"
#include "persist/options_file.h"

inline bool SaveStepOptions(int32_t step, const std::filesystem::path& options) {
    uint8_t image[kOptionsFileSize];
    for (int field = 0; field < kOptionsFileSize / 4; ++field) {
        PutLittleEndian32(image + 4 * field, step);
    }
    OptionsFromBytes(image, kOptionsFileSize);
    return SaveOptionsFile(options) == 1;
}

// Entering a result loads the table first, and a load that finds the copies missing or
// disagreeing saves the defaults over them: a save of its own before the result's.
inline bool EnterStepResult(int32_t step, const HighScorePaths& scores) {
    const std::string name = "R" + std::to_string(step);
    return AddHighScoreTo(scores, name.c_str(), 1000 + step, step % 30 + 1) == 1;
}

inline bool SaveStep(int32_t step, const std::filesystem::path& options,
                     const HighScorePaths& scores) {
    const bool optionsSaved = SaveStepOptions(step, options);
    return EnterStepResult(step, scores) && optionsSaved;
}
