#pragma once
// The build's view of the pictures: an assembly file that includes every BMP, compressed
// with zstd, and the C++ index that finds them by name.
#include <string>
#include <vector>

struct WrittenPicture {
    std::string name;
    std::string path;  // absolute path of the BMP file
    size_t size = 0;
};

// Compresses each BMP file beside it (NAME.bmp.zst) and writes embedded_pictures.S and
// embedded_pictures_index.cpp into dir; false on failure.
bool WriteEmbeddingSources(const std::string& dir, std::vector<WrittenPicture> pictures);
