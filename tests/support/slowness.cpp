/*
 * Settles one slowness factor, from the environment if usable and otherwise from the build, and
 * stretches real-time waits by it. Describe and Guard both go through GuardMs, so a message names
 * the wait that was applied.
 */
#include "support/slowness.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace slowness {
namespace {

// The shortest wait that decides a test in a sanitizer build.
constexpr uint32_t kSanitizerFloorMs = 10000;

double FromEnvironment() {
    const char* text = std::getenv("TARSOLAN_TEST_SLOWNESS");
    if (text == nullptr) {
        return 0.0;
    }
    char* end = nullptr;
    double factor = std::strtod(text, &end);
    // The whole text must be a number: "4x", "" and "0.5" all give 0, which Factor takes as unset.
    return end != text && *end == '\0' && factor >= 1.0 ? factor : 0.0;
}

}  // namespace

double Factor() {
    // Worked out on the first call; later changes to the variable go unnoticed.
    static const double factor = [] {
        double fromEnvironment = FromEnvironment();
        return fromEnvironment > 0.0 ? fromEnvironment : double{TARSOLAN_TEST_SLOWNESS};
    }();
    return factor;
}

uint32_t GuardMs(uint32_t plainMs) {
    const double factor = Factor();
    auto scaled = static_cast<uint32_t>(plainMs * factor);
    // At factor 4, 1000 ms becomes 4000 and is raised to 10000, while 3000 ms becomes 12000 and
    // stays.
    return factor > 1.0 ? std::max(scaled, kSanitizerFloorMs) : scaled;
}

std::string Describe(uint32_t plainMs) {
    std::ostringstream text;
    text << GuardMs(plainMs) << " ms (" << plainMs << " ms scaled by this build's slowness, "
         << Factor() << ")";
    return text.str();
}

Guard::Guard(uint32_t plainMs)
    : plainMs_(plainMs),
      end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(GuardMs(plainMs))) {}

bool Guard::RunOut() const {
    return std::chrono::steady_clock::now() > end_;
}

std::string Guard::Failure() const {
    return "did not come within " + Describe(plainMs_);
}

}  // namespace slowness
