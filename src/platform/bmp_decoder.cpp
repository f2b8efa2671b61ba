#include "platform/bmp_decoder.h"

#include <SDL.h>

#include <cstring>

namespace platform {
namespace {

bool ConvertTo565(SDL_Surface* loaded, Bitmap* out) {
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return false;
    }
    out->width = converted->w;
    out->height = converted->h;
    out->pixels.assign(static_cast<size_t>(converted->w) * converted->h, 0);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(out->pixels.data() + static_cast<size_t>(y) * converted->w,
                    static_cast<const uint8_t*>(converted->pixels) +
                        static_cast<size_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 2);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return out->width > 0 && out->height > 0;
}

}  // namespace

bool DecodeBmp(const void* data, size_t size, Bitmap* out) {
    if (data == nullptr || size == 0) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    return rw != nullptr && ConvertTo565(SDL_LoadBMP_RW(rw, 1), out);
}

bool DecodeBmpFile(const std::string& path, Bitmap* out) {
    return ConvertTo565(SDL_LoadBMP(path.c_str()), out);
}

}  // namespace platform
