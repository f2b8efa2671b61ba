#include "shield_check.h"

#include <deque>

namespace {

// Pixels of a 66x66 frame that an obstacle reaches from the frame's edge without crossing
// the ring (4-connected through transparent pixels).
std::vector<uint8_t> ReachableFromEdge(const Pixels565& p, int left, int top, uint16_t key) {
    std::vector<uint8_t> seen(66 * 66, 0);
    std::deque<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= 66 || y >= 66 || seen[y * 66 + x] ||
            p.At(left + x, top + y) != key) {
            return;
        }
        seen[y * 66 + x] = 1;
        todo.emplace_back(x, y);
    };
    for (int i = 0; i < 66; ++i) {
        visit(i, 0), visit(i, 65), visit(0, i), visit(65, i);
    }
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    return seen;
}

}  // namespace

// Every shield frame must enclose the craft picture drawn at (ox, oy) inside it: the
// craft's pixels are neither ring nor reachable from outside.
std::function<std::string(const Pixels565&)> EnclosesCraft(const PictureSpec& craft, int ox, int oy,
                                                           int frames, int columns) {
    return [craft, ox, oy, frames, columns](const Pixels565& shield) -> std::string {
        Pixels565 body = RenderPicture(craft);
        for (int f = 0; f < frames; ++f) {
            int left = (f % columns) * 66, top = (f / columns) * 66;
            std::vector<uint8_t> outside = ReachableFromEdge(shield, left, top, 0);
            for (int y = 0; y < craft.frameHeight; ++y) {
                for (int x = 0; x < craft.frameWidth; ++x) {
                    if (body.At(x, y) == 0) {
                        continue;
                    }
                    int sx = ox + x, sy = oy + y;
                    if (shield.At(left + sx, top + sy) != 0 || outside[sy * 66 + sx]) {
                        return "frame " + std::to_string(f + 1) + " does not enclose the craft";
                    }
                }
            }
        }
        return {};
    };
}

std::string HitFrameSameShape(const Pixels565& p) {
    const int w = p.width / 2;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < w; ++x) {
            if (p.opaque[static_cast<size_t>(y) * p.width + x] !=
                p.opaque[static_cast<size_t>(y) * p.width + x + w]) {
                return "hit frame differs in shape from the normal frame";
            }
        }
    }
    return {};
}
