// The instrument sounds the tracks choose from; each track adjusts a few fields of its own.
#pragma once

#include "instruments.h"

namespace soundgen::patches {

// Leads
Patch Pluck();       // bright plucked saw, quick decay
Patch SquareLead();  // hollow square with vibrato
Patch Brass();       // two detuned saws, slow filter swell
Patch Bell();        // FM chime
Patch SyncLead();    // biting pulse lead with drive, for the fast tracks

// Pads
Patch WarmPad();    // slow detuned saws under a low filter
Patch GlassPad();   // soft triangles and a breath of noise
Patch StringPad();  // brighter saws with vibrato

// Basses
Patch SubBass();   // round sine and triangle
Patch SawBass();   // filtered saw with an envelope snap
Patch AcidBass();  // resonant square, driven

// Counter-melodies
Patch Reed();  // a soft, woody narrow pulse under a low filter

// Arpeggios
Patch PluckArp();
Patch BellArp();

}  // namespace soundgen::patches
