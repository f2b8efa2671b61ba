#pragma once
// What the craft's pictures promise the collision test. The shield's promise: a closed ring of
// opaque pixels round the craft, inside clear, so the craft shows through and nothing reaches it
// without touching the ring first.
#include <functional>
#include <string>

#include "picture.h"

// A check for a sheet of 66x66 shield frames (columns to a row): each of the first frames
// encloses the craft picture's first frame drawn at (ox, oy) inside it.
std::function<std::string(const Pixels565&)> EnclosesCraft(const PictureSpec& craft, int ox, int oy,
                                                           int frames, int columns);

// The craft's hit frame (the second of two) has the same opaque pixels as its first.
std::string HitFrameSameShape(const Pixels565& pixels);
