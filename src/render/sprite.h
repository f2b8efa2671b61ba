#pragma once
// One picture on its own sheet, cut into a grid of equal frames and drawn a frame at a
// time with its colour key. One sprite serves every object of a kind, and remembers where
// it was drawn last: the collision test reads that rectangle.
#include <cstdint>
#include <memory>

#include "platform/surface.h"

class Sprite {
public:
    // Frames are frameWidth x frameHeight, in a grid of columns x rows. A null target shows
    // the error box "Tried to pass a NULL surface to Sprite." and leaves the sprite without
    // a sheet; a picture that cannot be loaded leaves it without a sheet, silently.
    Sprite(int32_t frameWidth, int32_t frameHeight, int32_t columns, int32_t rows,
           platform::Surface* target, const char* resourceName, uint16_t colorKey);
    virtual ~Sprite();

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Loads the picture (const: a deferred one is loaded when first read).
    platform::Result Load() const;
    // A sprite made while drawing is off (DrawingOn, render/display_surfaces.h) loads its
    // picture only when something reads its pixels: a contact test, or a draw once drawing
    // is on again. Pictures no rule reads are then never loaded.
    void LoadWhenDeferred() const;
    void SetFrame(int32_t column, int32_t row);  // counted from 1
    int32_t FrameLeft() const { return column * frameWidth; }
    int32_t FrameTop() const { return row * frameHeight; }
    platform::Result Draw(int32_t x, int32_t y);

    // The picture (mutable: a deferred one is loaded when first read, which changes
    // nothing the sprite shows).
    mutable std::unique_ptr<platform::Surface> sheet;
    uint32_t colorKey[2] = {0, 0};  // only the low word is used
    platform::Rect drawnRect;       // left = 0: never drawn
    platform::Surface* target = nullptr;
    char resourceName[100] = {};
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t column = 0;  // current frame, counted from 0
    int32_t row = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    mutable bool sheetDeferred = false;
};
