// The craft bouncing off large and medium debris: every case of the bounce table.
#include <string>

#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

struct BounceRow {
    float dvx;  // the piece's speeds
    float dvy;
    float sx;  // the craft's net speeds, right - left and fall - climb
    float sy;
    bool above;       // the craft's y at or above the top of the piece's last draw
    const char* ops;  // H V X X' Y P, as the table names them
};

constexpr float R = 0.25f;   // a piece moving right (or down)
constexpr float L = -0.25f;  // left (or up)

const BounceRow kRows[] = {
    // vx >= 0, vy >= 0
    {R, R, -1, 1, true, "HVX"},
    {R, R, -1, 1, false, "HX"},
    {R, R, -1, -1, true, "HVXY"},
    {R, R, -1, -1, false, "HVXY"},
    {R, R, 1, 1, true, "HV"},
    {R, R, 1, 1, false, "HV"},
    {R, R, 1, -1, true, "H"},
    {R, R, 1, -1, false, "HVY"},
    // vx >= 0, vy < 0
    {R, L, -1, 1, true, "HVXY"},
    {R, L, -1, 1, false, "HVXY"},
    {R, L, -1, -1, true, "HXY"},
    {R, L, -1, -1, false, "HVX"},
    {R, L, 1, 1, true, "HVY"},
    {R, L, 1, 1, false, "HVY"},
    {R, L, 1, -1, true, "P"},
    {R, L, 1, -1, false, "HV"},
    // vx < 0, vy >= 0
    {L, R, 1, 1, true, "HVX'"},
    {L, R, 1, 1, false, "HX'"},
    {L, R, 1, -1, true, "HVX'Y"},
    {L, R, 1, -1, false, "HVX'Y"},
    {L, R, -1, 1, true, "HV"},
    {L, R, -1, 1, false, "HV"},
    {L, R, -1, -1, true, "H"},
    {L, R, -1, -1, false, "HVY"},
    // vx < 0, vy < 0
    {L, L, 1, 1, true, "HVX'Y"},
    {L, L, 1, 1, false, "HVX'Y"},
    {L, L, 1, -1, true, "HX'Y"},
    {L, L, 1, -1, false, "HVX'"},
    {L, L, -1, 1, true, "HVY"},
    {L, L, -1, 1, false, "HVY"},
    {L, L, -1, -1, true, "P"},
    {L, L, -1, -1, false, "HV"},
    // Zero speeds count as >= 0; with no net sideways speed X' halves instead of turning.
    {0, 0, 0, 0, true, "HV"},
    {L, R, 0, 1, false, "HX'"},
    {L, L, 0, -1, true, "HX'Y"},
    {R, R, 0, -1, true, "H"},
};

struct Speeds {
    float left, right, fall, climb, vx, vy;
};

Speeds Expected(const BounceRow& row, const Speeds& in) {
    Speeds out = in;
    std::string ops = row.ops;
    for (size_t i = 0; i < ops.size(); ++i) {
        bool primed = i + 1 < ops.size() && ops[i + 1] == '\'';
        switch (ops[i]) {
            case 'H':
                std::swap(out.left, out.right);
                break;
            case 'V':
                std::swap(out.fall, out.climb);
                break;
            case 'X':
                out.vx = primed && row.sx == 0 ? in.vx * 0.5f : -in.vx;
                break;
            case 'Y':
                out.vy = -in.vy;
                break;
            case 'P':
                out.left -= in.vx;
                out.climb -= in.vy;
                break;
            default:
                break;
        }
    }
    return out;
}

class DebrisBounce : public ObstacleTest {
protected:
    // The craft's four components from its net speeds, each at least 0.5.
    Speeds Start(const BounceRow& row) {
        Speeds s{};
        s.right = 0.5f + std::max(row.sx, 0.0f);
        s.left = 0.5f - std::min(row.sx, 0.0f);
        s.fall = 0.5f + std::max(row.sy, 0.0f);
        s.climb = 0.5f - std::min(row.sy, 0.0f);
        s.vx = row.dvx;
        s.vy = row.dvy;
        SetSpeeds(s.left, s.right, s.fall, s.climb);
        Ship.y = row.above ? 200.0f : 201.0f;
        return s;
    }

    void ExpectSpeeds(const BounceRow& row, const Speeds& want, float vx, float vy) {
        SCOPED_TRACE(testing::Message()
                     << "vx " << row.dvx << " vy " << row.dvy << " sx " << row.sx << " sy "
                     << row.sy << " above " << row.above << " " << row.ops);
        EXPECT_FLOAT_EQ(Ship.leftSpeed, want.left);
        EXPECT_FLOAT_EQ(Ship.rightSpeed, want.right);
        EXPECT_FLOAT_EQ(Ship.fallSpeed, want.fall);
        EXPECT_FLOAT_EQ(Ship.climbSpeed, want.climb);
        EXPECT_FLOAT_EQ(vx, want.vx);
        EXPECT_FLOAT_EQ(vy, want.vy);
    }
};

TEST_F(DebrisBounce, LargePieceFollowsEveryCase) {
    largeDebris[0] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
    largeDebrisSprite->drawnRect.top = 200;
    for (const BounceRow& row : kRows) {
        Speeds want = Expected(row, Start(row));
        largeDebris[0]->vx = row.dvx;
        largeDebris[0]->vy = row.dvy;
        clock.Advance(10);
        BounceOffLargeDebris(0);
        ExpectSpeeds(row, want, largeDebris[0]->vx, largeDebris[0]->vy);
        EXPECT_EQ(largeDebris[0]->lastHit, clock.Now());
    }
}

TEST_F(DebrisBounce, MediumPieceFollowsEveryCaseAndCruisesOnAtItsNewSpeed) {
    mediumDebris[3] = std::make_unique<MediumDebris>(mediumDebrisSprite.get());
    mediumDebrisSprite->drawnRect.top = 200;
    MediumDebris& piece = *mediumDebris[3];
    for (const BounceRow& row : kRows) {
        Speeds want = Expected(row, Start(row));
        piece.vx = row.dvx;
        piece.vy = row.dvy;
        piece.cruiseVx = 1.5f;
        piece.cruiseVy = -1.5f;
        clock.Advance(10);
        BounceOffMediumDebris(3);
        ExpectSpeeds(row, want, piece.vx, piece.vy);
        EXPECT_FLOAT_EQ(piece.cruiseVx, piece.vx);
        EXPECT_FLOAT_EQ(piece.cruiseVy, piece.vy);
        EXPECT_EQ(piece.lastHit, clock.Now());
    }
}

}  // namespace
}  // namespace obstacle_test
