#pragma once
// What a test's code says on standard error.
#include <gtest/gtest.h>

#include <string>

// What standard error receives while `run` runs.
template <typename Run>
std::string ErrorOutput(Run run) {
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}
