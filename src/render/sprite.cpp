#include "render/sprite.h"

#include <algorithm>
#include <cstring>

#include "platform/display.h"
#include "platform/message_box.h"
#include "render/bitmap_loader.h"
#include "render/display_surfaces.h"

// Sprites always draw on the back buffer, which is the size of the screen.
using platform::kScreenHeight;
using platform::kScreenWidth;

Sprite::Sprite(int32_t frameWidth, int32_t frameHeight, int32_t columns, int32_t rows,
               platform::Surface* target, const char* resourceName, uint16_t colorKey)
    : sheetWidth(frameWidth * columns),
      sheetHeight(frameHeight * rows),
      frameWidth(frameWidth),
      frameHeight(frameHeight),
      columns(columns),
      rows(rows) {
    this->colorKey[0] = colorKey;
    if (target == nullptr) {
        platform::ShowError("Tried to pass a NULL surface to Sprite.");
        return;
    }
    this->target = target;
    if (resourceName != nullptr) {
        // A longer name is cut to the field; no picture has a name that long.
        std::strncpy(this->resourceName, resourceName, sizeof(this->resourceName) - 1);
    }
    if (DrawingOn()) {
        Load();
    } else {
        sheetDeferred = true;
    }
}

Sprite::~Sprite() = default;

void Sprite::LoadWhenDeferred() const {
    if (sheetDeferred) {
        sheetDeferred = false;
        Load();
    }
}

platform::Result Sprite::Load() const {
    sheet = LoadBitmapSurface(resourceName, sheetWidth, sheetHeight);
    if (!sheet) {
        return platform::kFail;
    }
    sheet->SetColorKey(static_cast<uint16_t>(colorKey[0]));
    return platform::kOk;
}

void Sprite::SetFrame(int32_t column, int32_t row) {
    this->column = column - 1;
    this->row = row - 1;
}

platform::Result Sprite::Draw(int32_t x, int32_t y) {
    const int32_t fw = frameWidth;
    const int32_t fh = frameHeight;

    // The frame's part that lies on the screen; wholly off it, the rectangle comes out
    // empty or inverted and the copy refuses it.
    platform::Rect source{column * fw, row * fh, (column + 1) * fw, (row + 1) * fh};
    if (x < 0) {
        source.left -= x;
    }
    if (y < 0) {
        source.top -= y;
    }
    if (x + fw > kScreenWidth) {
        source.right -= x + fw - kScreenWidth;
    }
    if (y + fh > kScreenHeight) {
        source.bottom -= y + fh - kScreenHeight;
    }

    // The unclipped position; a left of 0 is kept free to mean "never drawn", so a draw
    // at x = 0 (or y = 0) is recorded one pixel further on.
    drawnRect = {x, y, x + fw, y + fh};
    if (x == 0) {
        drawnRect.left = 1;
        drawnRect.right = fw + 1;
    }
    if (y == 0) {
        drawnRect.top = 1;
        drawnRect.bottom = fh + 1;
    }

    int32_t dx = std::max(x, 0);
    int32_t dy = std::max(y, 0);
    if (source.right - source.left + dx > kScreenWidth) {
        dx = kScreenWidth - (source.right - source.left);
    }
    if (source.bottom - source.top + dy > kScreenHeight) {
        dy = kScreenHeight - (source.bottom - source.top);
    }

    if (!DrawingOn()) {
        return platform::kOk;
    }
    LoadWhenDeferred();
    if (target == nullptr || !sheet) {
        return platform::kOk;
    }
    if (target->Copy(*sheet, source, dx, dy, true) != platform::kSurfaceLost) {
        return platform::kOk;
    }
    if (platform::WindowActive()) {
        target->Restore();
        sheet->Restore();
        Load();
    }
    return platform::kSurfaceLost;
}
