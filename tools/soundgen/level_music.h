// The nine level tracks' plans, by track number (1 to 9), before they are composed and rendered.
#pragma once

#include "composer.h"

namespace soundgen {

TrackPlan LevelTrackPlan(int track);

}  // namespace soundgen
