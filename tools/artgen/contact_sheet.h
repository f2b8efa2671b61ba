#pragma once
// One PNG of every picture as written, labelled by name, with its frame grid marked and
// transparent pixels shown as a checkerboard: the sheet to review the art on.
#include <string>

#include "picture.h"

bool WriteContactSheet(const Catalogue& catalogue, const std::string& bmpDir,
                       const std::string& pngPath);
