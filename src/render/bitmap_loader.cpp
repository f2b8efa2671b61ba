/*
 * Finds a picture by name, decodes it to 16-bit pixels and hands it over as a bitmap or a new
 * surface, scaled where the sizes differ. Embedded pictures come before files. Both the resizing
 * of a bitmap and the copy to a surface go through one nearest-neighbour routine, which expects a
 * source area already inside the picture.
 */
#include "render/bitmap_loader.h"

#include <algorithm>
#include <cstring>

#include "platform/file_locations.h"
#include "resources/embedded_pictures.h"

namespace {

// The embedded picture, else a BMP file of that name (with or without ".bmp") in the
// user dir, then in the data dir.
bool FindPicture(const char* name, platform::Bitmap* out) {
    if (const EmbeddedPicture* picture = FindEmbeddedPicture(name)) {
        std::vector<uint8_t> bmp;
        // An embedded picture that fails to unpack or decode does not end the search; the files
        // below are tried next.
        if (UnpackEmbeddedPicture(*picture, &bmp) && platform::DecodeBmp(bmp.data(), bmp.size(), out)) {
            return true;
        }
    }
    for (const std::string& dir : {platform::UserDir(), platform::DataDir()}) {
        if (dir.empty()) {
            continue;  // no user dir
        }
        std::string path = dir + "/" + name;
        if (platform::DecodeBmpFile(path, out) || platform::DecodeBmpFile(path + ".bmp", out)) {
            return true;
        }
    }
    return false;
}

// Nearest-neighbour scaling of the area (x, y, w, h) of `from` to width x height pixels. A
// row of the same width is copied as it is (every picture the game loads at its own size).
void Stretch(const platform::Bitmap& from, int32_t x, int32_t y, int32_t w, int32_t h,
             int32_t width, int32_t height, uint16_t* to, int32_t toPitchPixels) {
    for (int32_t row = 0; row < height; ++row) {
        // Rounds down, so 2 rows made from 4 take source rows 0 and 2, and the result stays below
        // y + h. The product is 64-bit because row * h can pass the 32-bit range.
        int32_t sy = y + static_cast<int32_t>(static_cast<int64_t>(row) * h / height);
        const uint16_t* src = from.pixels.data() + static_cast<size_t>(sy) * from.width + x;
        uint16_t* dst = to + static_cast<size_t>(row) * toPitchPixels;
        if (w == width) {
            std::memcpy(dst, src, static_cast<size_t>(width) * sizeof *dst);
            continue;
        }
        for (int32_t col = 0; col < width; ++col) {
            dst[col] = src[static_cast<int64_t>(col) * w / width];
        }
    }
}

}  // namespace

bool LoadBitmap(const char* name, int32_t width, int32_t height, platform::Bitmap* out) {
    platform::Bitmap found;
    if (name == nullptr || !FindPicture(name, &found)) {
        return false;
    }
    // Each side falls back on its own: a 64x32 picture asked for as 128 by 0 becomes 128x32, its
    // height unchanged.
    width = width > 0 ? width : found.width;
    height = height > 0 ? height : found.height;
    if (width == found.width && height == found.height) {
        *out = std::move(found);
        return true;
    }
    out->width = width;
    out->height = height;
    out->pixels.assign(static_cast<size_t>(width) * height, 0);
    Stretch(found, 0, 0, found.width, found.height, width, height, out->pixels.data(), width);
    return true;
}

std::unique_ptr<platform::Surface> LoadBitmapSurface(const char* name, int32_t width,
                                                     int32_t height) {
    platform::Bitmap bitmap;
    if (!LoadBitmap(name, width, height, &bitmap)) {
        return nullptr;
    }
    std::unique_ptr<platform::Surface> surface =
        platform::Surface::Create(bitmap.width, bitmap.height);
    if (surface == nullptr) {
        return nullptr;
    }
    // The zeros ask for the whole bitmap from its first pixel; the surface was created at the
    // bitmap's size.
    CopyBitmapToSurface(surface.get(), &bitmap, 0, 0, 0, 0);
    return surface;
}

platform::Result CopyBitmapToSurface(platform::Surface* surface, const platform::Bitmap* bitmap,
                                     int32_t x, int32_t y, int32_t width, int32_t height) {
    if (surface == nullptr || bitmap == nullptr) {
        return platform::kFail;
    }
    surface->Restore();
    if (x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) {
        return platform::kOk;
    }
    // Cut to what lies right of x: in a bitmap 100 wide, x 80 and width 50 leave 20 columns, which
    // are then stretched over the surface's whole width.
    int32_t w = width > 0 ? std::min(width, bitmap->width - x) : bitmap->width - x;
    int32_t h = height > 0 ? std::min(height, bitmap->height - y) : bitmap->height - y;
    Stretch(*bitmap, x, y, w, h, surface->Width(), surface->Height(), surface->MutablePixels(),
            surface->Width());
    return platform::kOk;
}
