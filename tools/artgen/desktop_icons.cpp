/*
 * Renders one vector drawing at each listed size and saves each result in its own folder of the
 * icon theme tree, stopping at the first icon that cannot be written.
 */
#include "desktop_icons.h"

#include <cstdio>
#include <filesystem>

namespace {

// The sizes of the hicolor theme that menus, docks and software centres ask for.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr double kDrawnSize = 32.0;

bool WriteIcon(const std::string& path, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Scaling the context redraws the shapes at the target size instead of resampling pixels: 16
    // gives a factor of 0.5, 512 gives 16.
    cairo_scale(cr, size / kDrawnSize, size / kDrawnSize);
    DrawIconShape(cr);
    cairo_destroy(cr);
    bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace

bool WriteDesktopIcons(const std::string& dir, const std::string& name) {
    for (int size : kSizes) {
        std::string folder =
            dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        // Creates missing parent folders and accepts existing ones, so the export can be repeated.
        std::filesystem::create_directories(folder);
        std::string path = folder + "/" + name + ".png";
        if (!WriteIcon(path, size)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    std::printf("artgen: desktop icons in %s/hicolor\n", dir.c_str());
    return true;
}
