#pragma once
// 16-bit BMP files with 5-6-5 bit fields, bottom-up rows: what the game's loader reads.
#include <string>
#include <vector>

#include "picture.h"

std::vector<unsigned char> EncodeBmp565(const Pixels565& pixels);
// Reads such a file back; false when it is not one.
bool DecodeBmp565(const std::vector<unsigned char>& file, Pixels565* pixels);
