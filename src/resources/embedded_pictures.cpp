#include "resources/embedded_pictures.h"

#include <lz4.h>

#include <climits>

bool UnpackEmbeddedPicture(const EmbeddedPicture& picture, std::vector<uint8_t>* bmp) {
    bmp->clear();
    if (picture.size > INT_MAX || picture.packedSize > INT_MAX) {
        return false;
    }
    bmp->resize(picture.size);
    const int unpacked =
        LZ4_decompress_safe(reinterpret_cast<const char*>(picture.packed),
                            reinterpret_cast<char*>(bmp->data()), static_cast<int>(picture.packedSize),
                            static_cast<int>(picture.size));
    if (unpacked < 0 || static_cast<size_t>(unpacked) != picture.size) {
        bmp->clear();
        return false;
    }
    return true;
}
