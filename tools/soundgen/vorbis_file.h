// Writing a sound as an Ogg Vorbis file, and reading one back the way the game does.
#pragma once

#include <string>

#include "sound.h"

namespace soundgen {

// Encodes at kRate with the given VBR quality (0..1). Returns false when the file cannot be
// written or the encoder refuses the settings.
bool WriteOggVorbis(const std::string& path, const Sound& sound, float quality);

// Decodes a whole file to floats; `ok` is false when it cannot be opened or is not one stream.
Sound ReadOggVorbis(const std::string& path, bool* ok, int* sampleRate);

}  // namespace soundgen
