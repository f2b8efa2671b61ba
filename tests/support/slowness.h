#pragma once
// How much slower this build runs the game than a plain build on an idle machine, and the
// waits scaled by it. Every test that waits in real time uses these, so one place decides
// how long "never came" is.
//
// A scenario asserts the game's rules on the game's own clock (see paced_clock.h); a wait
// in real time only guards against a hang, and must be long enough for the slowest build
// on a busy two-core machine. Such a wait is written as what a plain build needs and
// scaled here; in a sanitizer build it is never under 10 s.
//
// The factor comes from the build: tests/CMakeLists.txt sets TARSOLAN_TEST_SLOWNESS from
// TARSOLAN_SANITIZE (1 plain, 4 with AddressSanitizer, 10 with ThreadSanitizer) and builds
// it into every test program; tests that start the program themselves (tests/e2e) get the
// same figure as the environment variable TARSOLAN_TEST_SLOWNESS. That variable, set to a
// number of at least 1, takes the built-in figure's place here too: a machine slower than
// usual sets it higher without a rebuild.
#include <chrono>
#include <cstdint>
#include <string>

namespace slowness {

// The factor in force (see above).
double Factor();

// A wait guarding against a hang: `plainMs`, enough for a plain build on an idle machine,
// times the factor; at least 10 s when the factor is above 1.
uint32_t GuardMs(uint32_t plainMs);

// For failure messages: "12000 ms (3000 ms scaled by this build's slowness, 4)".
std::string Describe(uint32_t plainMs);

// A guard against a hang for a loop of a test's own: it runs out GuardMs(plainMs) of real
// time after it is made.
class Guard {
public:
    explicit Guard(uint32_t plainMs);
    bool RunOut() const;
    // "did not come within 12000 ms (...)".
    std::string Failure() const;

private:
    uint32_t plainMs_;
    std::chrono::steady_clock::time_point end_;
};

}  // namespace slowness
