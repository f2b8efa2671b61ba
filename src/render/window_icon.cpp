/*
 * Looks the icon up in the picture catalogue for its name and sheet size, loads it as a temporary
 * surface and hands the pixels to the window.
 */
#include "render/window_icon.h"

#include "platform/display.h"
#include "render/bitmap_catalogue.h"
#include "render/bitmap_loader.h"

void LoadWindowIcon() {
    const CataloguePicture* icon = FindCataloguePicture("TSICON");
    std::unique_ptr<platform::Surface> surface =
        LoadBitmapSurface(icon->name, icon->SheetWidth(), icon->SheetHeight());
    if (surface) {
        platform::SetWindowIcon(surface->Pixels(), surface->Width(), surface->Height());
    }
}
