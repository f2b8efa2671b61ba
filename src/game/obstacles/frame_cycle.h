#pragma once
// Animations that run through a sheet of frames round and round, row by row: every row
// holds `columns` frames except the last, which holds `lastRowColumns`. Frames count from
// (1, 1), as Sprite::SetFrame takes them.
#include <cstdint>

struct FrameCycle {
    int32_t columns;
    int32_t rows;
    int32_t lastRowColumns;
};

// The next frame; after the last comes (1, 1).
void StepFrameForward(const FrameCycle& cycle, int32_t& column, int32_t& row);

// The frame before; before (1, 1) comes the last.
void StepFrameBackward(const FrameCycle& cycle, int32_t& column, int32_t& row);

// Forward or backward, for the animations that turn either way.
void StepFrame(const FrameCycle& cycle, int32_t& column, int32_t& row, bool forward);
