#pragma once
// The drawing surface of one picture: a cairo image with straight helpers for its grid of
// frames, and a per-pixel painter for procedural textures.
#include <cairo.h>

#include <cstdint>
#include <functional>

#include "palette.h"
#include "picture.h"

class Sheet {
public:
    explicit Sheet(const PictureSpec& spec);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    cairo_t* cr() { return cr_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int FrameWidth() const { return spec_.frameWidth; }
    int FrameHeight() const { return spec_.frameHeight; }
    int Frames() const { return spec_.columns * spec_.rows; }

    // Frame index counted from 0, row by row.
    int CellLeft(int index) const { return (index % spec_.columns) * spec_.frameWidth; }
    int CellTop(int index) const { return (index / spec_.columns) * spec_.frameHeight; }

    // Runs draw with the cairo context translated to the frame and clipped to it.
    void InFrame(int index, const std::function<void(cairo_t*)>& draw);

    // Composites colour over every pixel of the frame; x and y are pixel centres in frame
    // coordinates. A colour with alpha 0 leaves the pixel as it is.
    void Shade(int index, const std::function<Rgba(double x, double y)>& colour);
    // The same over a rectangle of the whole sheet.
    void ShadeRect(int left, int top, int width, int height,
                   const std::function<Rgba(double x, double y)>& colour);

    // Straight (not premultiplied) colour of a pixel of the sheet.
    Rgba PixelAt(int x, int y);
    // Sets a pixel, replacing what is there.
    void SetPixel(int x, int y, Rgba colour);

    // Opaque where alpha reaches one half, in un-premultiplied colour; the key elsewhere.
    Pixels565 Finish(Key key);

private:
    PictureSpec spec_;
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
