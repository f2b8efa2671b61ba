#pragma once
// The program's string table: the help texts, ids 1 to 51. The help pages cut a text
// every 60 characters, one screen line each, so each is kept here as the lines it shows.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t kFirstStringId = 1;
constexpr int32_t kLastStringId = 51;
// The characters of one line of a help page.
constexpr size_t kHelpLineLength = 60;

// The text of `id` as one string: its lines, every line but the last filled up with
// spaces to 60 characters. Empty for an id the table does not hold.
std::string LoadString(int32_t id);
