#!/usr/bin/env bash
# The include check on a copy of the tree: it passes as the tree stands, and each include
# added below either passes (it points down) or fails naming the file and the line.
# Usage: check_includes_test.sh <source tree>
set -u
source_tree=$1
check="$source_tree/scripts/check-includes.sh"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$source_tree/src" "$source_tree/tests" "$copy/"

. "$(dirname "$0")/probes.sh"
probe_tree "$check" "$copy"

# file | the line added at its end | pass or fail
cases='src/render/sprite.cpp|#include "game/records.h"|fail
src/render/collision.cpp|#include "app/win_main.h"|fail
src/audio/sound_catalogue.cpp|#include "persist/options_file.h"|fail
src/persist/high_scores.cpp|#include "audio/ogg_sound.h"|fail
src/platform/clock.cpp|#include "render/sprite.h"|fail
src/platform/clock.cpp|#include "resources/embedded_pictures.h"|fail
src/game/ship.cpp|#include "frontend/keyboard_input.h"|fail
src/frontend/front_end_thread.cpp|#include "app/main_loop.h"|fail
src/game/records.h|#include "../frontend/game_start.h"|fail
src/render/sprite.h|  #  include <game/level_sprites.h>|fail
tests/persist/high_scores_test.cpp|#include "game/records.h"|fail
src/render/bitmap_loader.cpp|#include "resources/embedded_pictures.h"|pass
src/game/ship.cpp|#include "audio/sound_manager.h"|pass
src/frontend/keyboard_input.cpp|#include "game/pause.h"|pass
src/app/win_main.cpp|#include "frontend/mouse_input.h"|pass
tests/scenarios/career_flow_test.cpp|#include "app/main_loop.h"|pass'

probe_cases "$check" "$copy" <<<"$cases"
probe_result "the include check passes the tree and catches every include that points up or sideways"
