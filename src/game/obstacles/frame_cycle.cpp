/*
 * Steps a 1-based (column, row) pair through a sheet whose last row may be shorter, wrapping at
 * both ends; the caller owns the pair. With a {7, 4, 3} cycle, forward takes (7, 1) to (1, 2) and
 * (3, 4) to (1, 1).
 */
#include "game/obstacles/frame_cycle.h"

void StepFrameForward(const FrameCycle& cycle, int32_t& column, int32_t& row) {
    int32_t lastColumn = row == cycle.rows ? cycle.lastRowColumns : cycle.columns;
    if (column < lastColumn) {
        ++column;
    } else {
        column = 1;
        row = row < cycle.rows ? row + 1 : 1;
    }
}

void StepFrameBackward(const FrameCycle& cycle, int32_t& column, int32_t& row) {
    if (column > 1) {
        --column;
    } else if (row > 1) {
        // The row stepped back into is never the last one, so it has the full number of columns.
        column = cycle.columns;
        --row;
    } else {
        column = cycle.lastRowColumns;
        row = cycle.rows;
    }
}

void StepFrame(const FrameCycle& cycle, int32_t& column, int32_t& row, bool forward) {
    if (forward) {
        StepFrameForward(cycle, column, row);
    } else {
        StepFrameBackward(cycle, column, row);
    }
}
