#pragma once
// The altimeter on the right edge: a scale and a marker that moves down with the view.
#include <memory>

#include "render/sprite.h"

class Altimeter {
public:
    Altimeter();

    void Update();

    float fullScale = 11600.0f;  // the descent that would put the marker 90 pixels down
    std::unique_ptr<Sprite> sprite;
};
