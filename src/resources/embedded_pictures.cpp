/*
 * Unpacks a picture's zstd frame into a buffer sized beforehand; an error or a length mismatch
 * empties it again.
 */
#include "resources/embedded_pictures.h"

#include <zstd.h>

bool UnpackEmbeddedPicture(const EmbeddedPicture& picture, std::vector<uint8_t>* bmp) {
    bmp->assign(picture.size, 0);
    const size_t unpacked =
        ZSTD_decompress(bmp->data(), bmp->size(), picture.packed, picture.packedSize);
    if (ZSTD_isError(unpacked) || unpacked != picture.size) {
        bmp->clear();
        return false;
    }
    return true;
}
