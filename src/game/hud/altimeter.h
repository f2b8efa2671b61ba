#pragma once
// The altimeter on the right edge: a scale and a marker that moves down with the view.
#include "render/sprite.h"

class Altimeter {
public:
    Altimeter();
    ~Altimeter();
    Altimeter(const Altimeter&) = delete;
    Altimeter& operator=(const Altimeter&) = delete;

    void Update();

    float fullScale = 11600.0f;  // the descent that would put the marker 90 pixels down
    Sprite* sprite = nullptr;
};
