#pragma once
// The build's view of the pictures: an assembly file that includes every BMP, compressed
// with zstd, and the C++ index that finds them by name.
#include <string>
#include <vector>

struct WrittenPicture {
    std::string name;
    std::string path;       // absolute path of the BMP file
    size_t size = 0;        // its bytes
    size_t packedSize = 0;  // the bytes of its zstd frame, in path + ".zst"
};

// The BMP file's bytes compressed beside it (NAME.bmp.zst), with `packedSize` filled in;
// false on failure.
bool PackPicture(const std::vector<unsigned char>& bmp, WrittenPicture* picture);
// Writes embedded_pictures.S and embedded_pictures_index.cpp, of the packed pictures, into
// dir; false on failure.
bool WriteEmbeddingSources(const std::string& dir, std::vector<WrittenPicture> pictures);
