#pragma once
// What the fuzz targets share: a user dir of their own for the files they hand to the game,
// and a check that stops the run, as a crash would, when a rule the game keeps is broken.
#include <cstddef>
#include <cstdint>
#include <filesystem>

// The entry point every target defines (libFuzzer's).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A temporary user dir, made on first use and named by TARSOLAN_HOME for the game; removed
// when the process ends.
const std::filesystem::path& FuzzHome();

// Replaces the file with the bytes.
void WriteFuzzFile(const std::filesystem::path& path, const uint8_t* data, size_t size);

// Aborts with the rule's text when it does not hold: the fuzzer keeps the input that did it.
#define FUZZ_CHECK(rule) ((rule) ? (void)0 : FuzzRuleBroken(#rule, __FILE__, __LINE__))
[[noreturn]] void FuzzRuleBroken(const char* rule, const char* file, int line);
