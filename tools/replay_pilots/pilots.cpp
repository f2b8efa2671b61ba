/*
 * Defines the suite's games and the pilots that fly them. A pilot names its claims when it is
 * built, chooses keys from the live game state in Keys, and marks claims met in Saw or, from the
 * finished recording, in Recorded. Several pilots note the craft's state in Keys so that Saw can
 * tell what one tick changed. Claims are matched by their exact text, so the code that makes a
 * claim and the code that meets it must build the same string. MakeSuite pairs each pilot with a
 * start, a seed and a file name, and SuiteFiles hands out that one list.
 */
#include "tools/replay_pilots/pilots.h"

#include <cmath>
#include <limits>

#include "game/level_generator.h"
#include "game/obstacles/obstacle_tables.h"
#include "game/powerups/powerup_tables.h"
#include "game/records.h"
#include "game/tick_keys.h"
#include "tools/replay_pilots/steering.h"

namespace {

constexpr float kCruise = 2.0f;       // a clear shaft
constexpr float kCarefulFall = 1.0f;  // hazards about
constexpr float kSlowFall = 0.6f;     // looking for something
constexpr float kBeltX = 0.0f;        // steered to, the craft ends in the left belt
// PowerupPilot aims the craft's centre 60 past this, at 800, so that it presses into the belt
// instead of stopping short of it.
constexpr float kRightBeltAt = 740.0f;
// Ship.y is compared with this for exact equality in ScrollHoldPilot, so a value that is merely
// close would leave its claim unmet.
constexpr float kScrollLine = 285.0f;
// A powerup's picture is some 48 pixels square.
constexpr float kPowerupCentre = 24.0f;

// Part of the claim texts: CareerPilot builds them through here both when it claims and when it
// meets.
std::string LevelName(int32_t level) {
    return level == 0 ? std::string("the custom level") : "level " + std::to_string(level);
}

// Down the shaft around what lies ahead, the shield up when something comes close, and
// onto the ground.
class Lander {
public:
    explicit Lander(float fall) : fall_(fall) {}
    // The three calls answer with separate key bits, so they can simply be joined. Near the ground
    // SteerToward gives no key, and Descend slows the fall by itself.
    uint8_t Keys() { return Descend(fall_) | SteerToward(column_.Next()) | ShieldWhenClose(); }

private:
    float fall_;
    // Remembers the chosen column from tick to tick and leaves it only for a clearly better one,
    // so one Lander has to serve a whole level.
    ClearColumn column_;
};

// Into the left belt and kept there, without the shield, until the belt has the hull.
uint8_t LoseInTheBelt() {
    return FallAt(kCarefulFall) | kReplayKeyLeft;
}

// --- Careers -------------------------------------------------------------------------------

enum class Plan { kLand, kLoseInTheBelt, kLeave };

// The words end up in claim texts, so two plans must not share one.
const char* PlanText(Plan plan) {
    switch (plan) {
        case Plan::kLand:
            return "landed";
        case Plan::kLoseInTheBelt:
            return "lost";
        case Plan::kLeave:
            return "left";
    }
    return "";
}

// A career flown level by level to a plan: each level begun (a level played again counts
// anew) landed, lost in the belt, or left from the pause screen once under way.
class CareerPilot : public ClaimingPilot {
public:
    // Works out which level each plan will be flown on: only a landing moves on to the next. From
    // level 3 with lost, landed, left the levels are 3, 3, 4, and the claims "level 3 lost",
    // "level 3 landed" and "level 4 left". The plans must not be empty, since the last one is read
    // below.
    CareerPilot(int32_t firstLevel, std::vector<Plan> plans, bool highScore)
        : plans_(std::move(plans)) {
        int32_t level = firstLevel;
        // Reads the member, because the parameter of nearly the same name has been moved from.
        for (Plan plan : plans_) {
            levels_.push_back(level);
            claims.Claim(LevelName(level) + " " + PlanText(plan));
            level += plan == Plan::kLand ? 1 : 0;
        }
        // A plan that ends in a loss is taken to end the career, so it must hold enough losses to
        // use it up.
        if (plans_.back() == Plan::kLoseInTheBelt) {
            claims.Claim("the game over");
        }
        if (highScore) {
            claims.Claim("the career entered the high-score table");
        }
    }

    // Starts the level afresh: the next plan becomes current, the column chosen in the level
    // before is forgotten, and the tick count that Leaves waits on goes back to zero.
    void LevelBegins() override {
        ++begun_;
        lander_ = Lander(kCarefulFall);
        ticks_ = 0;
    }
    uint8_t Keys() override {
        ++ticks_;
        switch (Current()) {
            case Plan::kLand:
                return lander_.Keys();
            case Plan::kLoseInTheBelt:
                return LoseInTheBelt();
            case Plan::kLeave:
                // Flown like a landing until Leaves says it is time to go.
                return lander_.Keys();
        }
        return 0;
    }
    // True from the 301st call of Keys in the level, so the recording holds some flight before the
    // craft leaves.
    bool Leaves() override { return Current() == Plan::kLeave && ticks_ > 300; }

    // Pairs the recorded levels with the plans by position, as far as both go. A plan with no
    // recorded level keeps its claim unmet, and the file is then refused.
    void Recorded(const Replay& replay, const std::string& path) override {
        for (size_t i = 0; i < replay.levels.size() && i < plans_.size(); ++i) {
            const ReplayLevel& level = replay.levels[i];
            const std::string claim = LevelName(levels_[i]) + " " + PlanText(plans_[i]);
            // A flight that strayed from its plan falls out of step here. With levels 1 and 2 to
            // be landed, a loss on 1 records 1 and 1, and the second does not count for level 2.
            if (level.start.level != levels_[i]) {
                continue;
            }
            if (plans_[i] == Plan::kLeave) {
                // Leaving shows only in how the whole recording ends, so the level left must also
                // be the last one recorded.
                if (i + 1 == replay.levels.size() && replay.end.has_value() &&
                    replay.end->ending == ReplayEnding::kLeftInLevel) {
                    claims.Met(claim);
                }
            } else if (level.end.has_value() &&
                       level.end->landed == (plans_[i] == Plan::kLand)) {
                // Reached when landed is true for kLand or false for kLoseInTheBelt. The recording
                // is asked only whether the craft landed, not what destroyed it.
                claims.Met(claim);
            }
        }
        if (replay.end.has_value() && replay.end->ending == ReplayEnding::kGameOver) {
            claims.Met("the game over");
        }
        // The ending of the recording's file name is the evidence for the table entry, so this
        // must follow the name the recorder gives such a game.
        if (path.ends_with("_high-score.tsreplay")) {
            claims.Met("the career entered the high-score table");
        }
    }

private:
    // begun_ counts from one, hence the step back by one. Before the first level and beyond the
    // last plan the answer is kLeave, so a career that outlasts its three plans is left from its
    // fourth level.
    Plan Current() const {
        return begun_ >= 1 && begun_ <= plans_.size() ? plans_[begun_ - 1] : Plan::kLeave;
    }

    std::vector<Plan> plans_;
    // The level number expected for each entry of plans_, at the same index.
    std::vector<int32_t> levels_;
    size_t begun_ = 0;
    uint32_t ticks_ = 0;
    // LevelBegins replaces this with a Lander at kCarefulFall.
    Lander lander_{kCruise};
};

// --- Custom levels ---------------------------------------------------------------------------

// A custom level flown to its end; the end it must come to, and what the pilot saw on the way.
class CustomPilot : public ClaimingPilot {
public:
    // Recorded builds this same text again, so both places must change together.
    explicit CustomPilot(bool landed) : landed_(landed) {
        claims.Claim(std::string("the custom level ") + (landed ? "landed" : "lost"));
    }
    // The game must have held exactly one level, ended as expected, and closed as a finished
    // custom game; a flight broken off does not count.
    void Recorded(const Replay& replay, const std::string&) override {
        if (replay.levels.size() == 1 && replay.levels[0].end.has_value() &&
            replay.levels[0].end->landed == landed_ && replay.end.has_value() &&
            replay.end->ending == ReplayEnding::kCustomOver) {
            claims.Met(std::string("the custom level ") + (landed_ ? "landed" : "lost"));
        }
    }

private:
    bool landed_;
};

// Every slider at its highest: the level flown with care to whatever end it comes to.
class DensestPilot : public ClaimingPilot {
public:
    DensestPilot() { claims.Claim("every slider at its highest, the level flown to its end"); }
    uint8_t Keys() override { return lander_.Keys(); }
    // Takes the settings from the recording's header and not from the start asked for, so the
    // claim holds for what was really written. Landed or lost makes no difference here.
    void Recorded(const Replay& replay, const std::string&) override {
        // Starts from the custom flag, so a career recording can't pass whatever its settings
        // hold.
        bool all = replay.header.custom;
        for (int i = 0; i < kReplayCustomSettings; ++i) {
            all = all && replay.header.customSettings[i] == kCustomRanges[i].highest;
        }
        if (all && replay.levels.size() == 1 && replay.levels[0].end.has_value()) {
            claims.Met("every slider at its highest, the level flown to its end");
        }
    }

private:
    Lander lander_{kCarefulFall};
};

// Into a belt, with or without the shield, until it throws the craft back; then landed.
class BeltPilot : public CustomPilot {
public:
    explicit BeltPilot(bool shield) : CustomPilot(true), shield_(shield) {
        claims.Claim(Touch());
    }
    // The hull and speed are noted before any return, since Saw measures the touch against them.
    uint8_t Keys() override {
        hullBefore_ = Ship.hull;
        speedBefore_ = Ship.rightSpeed;
        if (touched_) {
            return lander_.Keys();
        }
        uint8_t keys = FallAt(kSlowFall) | SteerToward(kBeltX);
        // The shield goes up at 80, well before the belt's edge, so that it is already on when the
        // craft touches.
        if (shield_ && Ship.x < 80.0f) {
            keys |= kReplayKeyShield;
        }
        return keys;
    }
    // A touch is the tick in which rightSpeed goes from 3 or less to 3 or more near the left edge,
    // for example from 0 to 3.5. Steering asks for no more than 1.6, so it doesn't look like the
    // push.
    void Saw() override {
        // The belt's push: the craft at its edge and flung back at 3.5 a tick.
        if (touched_ || Ship.x > 40.0f || speedBefore_ > 3.0f || Ship.rightSpeed < 3.0f) {
            return;
        }
        // Set whether or not the claim is then met: only the first touch is judged, and Keys goes
        // over to landing after it.
        touched_ = true;
        const bool shielded = TickKeys().shield != 0;
        const int32_t damage = hullBefore_ - Ship.hull;
        // Without the shield the hull must drop by exactly the belt's damage, so another hit in
        // the same tick would leave the claim unmet.
        if (shield_ ? shielded && damage == 0
                    : !shielded && damage == LevelParams.beltDamage && Ship.hitFlash) {
            claims.Met(Touch());
        }
    }

private:
    // One source for the text, used by the constructor and by Saw.
    std::string Touch() const {
        return shield_ ? "the belt touched with the shield up, the hull untouched"
                       : "the belt touched without the shield, the hull down by its damage";
    }

    bool shield_;
    bool touched_ = false;
    int32_t hullBefore_ = 0;
    float speedBefore_ = 0;
    Lander lander_{kCruise};
};

// The craft climbs above the scroll line at the top of the world, falls back onto it at
// speed and is held there while the view scrolls; then down the shaft at full speed and
// landed.
class ScrollHoldPilot : public CustomPilot {
public:
    ScrollHoldPilot() : CustomPilot(true) { claims.Claim(kHeld); }
    // Goes through three stages: climb until y is under 120, fall with no keys until Saw finds the
    // craft held, then descend and land.
    uint8_t Keys() override {
        yBefore_ = Ship.y;
        if (!climbed_) {
            climbed_ = Ship.y < 120.0f;
            // A negative fall is a climb: the booster is on while the craft rises slower than
            // about 2 a tick.
            return FallAt(-2.0f);
        }
        if (!held_) {
            // With no booster the craft gathers the speed that the hold is meant to stop.
            return 0;
        }
        return Descend(3.0f);
    }
    // Looks for a tick whose fall would have carried the craft more than a pixel past the line,
    // yet left it exactly there. From 284 at 2.5 a tick it would reach 286.5, over the 286 needed,
    // so a Ship.y of 285 means it was held.
    void Saw() override {
        const float fall = Ship.fallSpeed - Ship.climbSpeed;
        if (climbed_ && !held_ && yBefore_ < kScrollLine && yBefore_ + fall > kScrollLine + 1.0f &&
            Ship.y == kScrollLine && fall > 1.0f) {
            held_ = true;
            claims.Met(kHeld);
        }
    }

private:
    static constexpr const char* kHeld =
        "the craft, falling onto the scroll line faster than a pixel a tick, held on it";
    bool climbed_ = false;
    bool held_ = false;
    float yBefore_ = 0;
};

// Steered into the nearest black hole below until it has the craft.
class BlackHolePilot : public CustomPilot {
public:
    // Expects a lost level, because the flight is meant to end inside the hole.
    BlackHolePilot() : CustomPilot(false) {
        claims.Claim(kCaught);
        claims.Claim(kSwallowed);
    }
    // Steers straight for the hole and uses neither ClearColumn, which would keep away from it,
    // nor the shield.
    uint8_t Keys() override {
        float nearest = std::numeric_limits<float>::max();
        // With no hole left to aim at the craft keeps to its own column.
        float x = CraftCentreX();
        for (int i = 0; i < BlackHolesInUse(); ++i) {
            const float dy = blackHoles[i].y + 70.0f - CraftCentreY();
            // Takes the hole nearest in height and drops those whose centre is more than 40 above
            // the craft. Of distances -60, 120 and 300 it picks 120.
            if (dy > -40.0f && dy < nearest) {
                nearest = dy;
                x = blackHoles[i].x + 70.0f;
            }
        }
        return FallAt(kCarefulFall) | SteerToward(x);
    }
    void Saw() override {
        if (Ship.inBlackHole) {
            claims.Met(kCaught);
        }
        if (Ship.swallowed) {
            claims.Met(kSwallowed);
        }
    }

private:
    static constexpr const char* kCaught = "a black hole caught the craft";
    static constexpr const char* kSwallowed = "the craft shrank away into it";
};

// Slowly down a shaft of supernovas, clear of them, until one goes off in view; landed.
class SupernovaPilot : public CustomPilot {
public:
    SupernovaPilot() : CustomPilot(true) { claims.Claim(kWentOff); }
    // The lander's choice of column keeps the craft away from the supernovas; the slow fall gives
    // them time to go off.
    uint8_t Keys() override { return lander_.Keys(); }
    void Saw() override {
        for (int i = 0; i < SupernovasInUse(); ++i) {
            const Supernova& nova = *supernovas[i];
            // Turns the world position into a row on the screen: y 1500 at a descent of 1200 is
            // row 300. Rows a little above the screen still pass, as the lower part of the picture
            // can be seen.
            const float row = nova.y - Ship.descent;
            if (nova.state == Supernova::kBlast && Ship.alive && row > -95.0f && row < 600.0f) {
                claims.Met(kWentOff);
            }
        }
    }

private:
    static constexpr const char* kWentOff = "a supernova went off in view of the craft";
    Lander lander_{kSlowFall};
};

// --- Powerups --------------------------------------------------------------------------------

struct Spot {
    float x;  // centre, world
    float y;
    bool onField;
};

// Empty slots are skipped, but powerups no longer on the field are returned with onField false, so
// callers must check it.
template <typename Kind>
std::vector<Spot> SpotsOf(const PowerupTable<Kind>& table) {
    std::vector<Spot> spots;
    for (const auto& powerup : table) {
        if (powerup != nullptr) {
            spots.push_back({powerup->x + kPowerupCentre, powerup->y + kPowerupCentre,
                             powerup->onField != 0});
        }
    }
    return spots;
}

std::vector<Spot> Spots(PowerupKind kind) {
    switch (kind) {
        case kTimeWarp:
            return SpotsOf(timeWarps);
        case kPowerDescent:
            return SpotsOf(powerDescents);
        case kNuclearBlast:
            return SpotsOf(nuclearBlasts);
        case kRandomPowerup:
            return SpotsOf(randomPowerups);
        case kKillRad:
            return SpotsOf(killRads);
        case kGravControl:
            return SpotsOf(gravControls);
        case kAddHealth:
            return SpotsOf(addHealths);
        case kAddEnergy:
            return SpotsOf(addEnergies);
        case kScoreMul:
            return SpotsOf(scoreMuls);
    }
    return {};
}

// Indexed by the kind's number, with no range check, so the names must stay in the order of
// PowerupKind.
const char* KindName(PowerupKind kind) {
    constexpr const char* kNames[kPowerupKinds] = {
        "Freeze Time",        "Power Descent",   "Nuclear Blast", "Random Powerup", "No Radiation Belts",
        "Gravity Control",    "Health",          "Bonus Energy",  "Score Multiplier"};
    return kNames[kind];
}

// The other three work at the moment they are taken and are judged by Instant; held kinds need the
// key and are judged by InEffect.
bool Held(PowerupKind kind) {
    return kind != kAddHealth && kind != kAddEnergy && kind != kScoreMul;
}

// Counts pieces still in the table but no longer alive; an empty slot adds nothing.
template <typename Table>
int Destroyed(const Table& table) {
    int destroyed = 0;
    for (const auto& piece : table) {
        destroyed += piece != nullptr && !piece->alive;
    }
    return destroyed;
}

// Only a rise in this number means anything: it is compared with the count noted when the powerup
// was taken.
int DestroyedObstacles() {
    return Destroyed(largeDebris) + Destroyed(mediumDebris) + Destroyed(smallDebris) +
           Destroyed(meteors);
}

// Down to the nearest powerup of one kind below the craft, taken, used at once (the
// Activate Powerup key for a kind that is held), its effect seen; then landed. For Health
// the belt first takes some of the hull, for the health to give back.
class PowerupPilot : public CustomPilot {
public:
    // The belt claim is made for kKillRad alone, the one kind whose flight goes on to touch a
    // belt.
    explicit PowerupPilot(PowerupKind kind) : CustomPilot(true), kind_(kind) {
        claims.Claim(Taken());
        claims.Claim(Effect());
        if (kind == kKillRad) {
            claims.Claim(kBeltHarmless);
        }
    }
    // The stages run in this order: damage for Health, fetching, using, the belt test for
    // kKillRad, landing. The state is noted first, so that Saw has a fresh one to compare with
    // whichever stage returns.
    uint8_t Keys() override {
        before_ = Now();
        if (kind_ == kAddHealth && !damaged_) {
            damaged_ = Ship.hull <= 60;
            return FallAt(kSlowFall) | SteerToward(kBeltX);
        }
        if (!taken_) {
            return Fetch();
        }
        // Presses the key in five calls and then lets go, steering on as usual meanwhile.
        if (Held(kind_) && useTicks_ < 5) {
            ++useTicks_;
            return lander_.Keys() | kReplayKeyPowerup;
        }
        if (kind_ == kKillRad && !beltTried_) {
            // Heads past the right belt's edge until Saw has seen the touch, and only then lands.
            return FallAt(kSlowFall) | SteerToward(kRightBeltAt + 60.0f);
        }
        return lander_.Keys();
    }
    void Saw() override {
        const State now = Now();
        if (!taken_ && TakenIn(before_, now)) {
            taken_ = true;
            claims.Met(Taken());
            // Checked in the tick of the taking, the only one whose before and after show the
            // gain.
            if (Instant(before_, now)) {
                claims.Met(Effect());
            }
            // Noted before the key is pressed, so what the blast destroys comes on top of it.
            destroyedAtUse_ = DestroyedObstacles();
        }
        // Nothing counts as the effect until the key has been pressed at least once.
        if (taken_ && Held(kind_) && useTicks_ > 0 && InEffect()) {
            claims.Met(Effect());
        }
        // The push to the left near the right edge marks the touch. It is expected even with the
        // belts off; what must not change is the hull.
        if (kind_ == kKillRad && LevelState.noBelts && !beltTried_ && Ship.x >= 739.0f - 30.0f &&
            Ship.leftSpeed > 3.0f) {
            beltTried_ = true;
            if (now.hull == before_.hull) {
                claims.Met(kBeltHarmless);
            }
        }
    }

private:
    struct State {
        int32_t hull;
        float energy;
        int32_t multiplier;
        Powerup* active;
        int32_t randomActive;
        size_t onField;
    };
    State Now() const {
        size_t onField = 0;
        for (const Spot& spot : Spots(kind_)) {
            onField += spot.onField;
        }
        return {Ship.hull, Ship.energy, LevelState.scoreMultiplier, LevelState.activePowerup,
                LevelState.randomActive, onField};
    }

    // One fewer on the field means one was taken, as from 4 to 3. Adding to the new count avoids
    // subtracting from an unsigned zero.
    bool TakenIn(const State& before, const State& now) const {
        return now.onField + 1 == before.onField;
    }
    bool Instant(const State& before, const State& now) const {
        switch (kind_) {
            case kAddHealth:
                return before.hull <= 60 && now.hull >= before.hull + 40;
            case kAddEnergy:
                // One under the 50 that the claim names, so a small drain in the same tick doesn't
                // spoil it: 30 to 79.4 passes.
                return now.energy >= before.energy + 49.0f;
            case kScoreMul:
                // Only the step up from 1 counts, not a multiplier already running.
                return now.multiplier >= 2 && before.multiplier == 1;
            default:
                return false;
        }
    }
    bool InEffect() {
        switch (kind_) {
            case kTimeWarp:
                return LevelState.timeFrozen == 1;
            case kPowerDescent:
                // The flag alone isn't enough: the craft must also be falling at exactly the speed
                // the claim names.
                return LevelState.powerDescent == 1 && Ship.fallSpeed == 8.0f;
            case kNuclearBlast:
                for (const auto& blast : nuclearBlasts) {
                    // Asks for both the end of the blast and at least one more destroyed obstacle,
                    // as its claim speaks of both.
                    if (blast != nullptr && blast->done && DestroyedObstacles() > destroyedAtUse_) {
                        return true;
                    }
                }
                return false;
            case kRandomPowerup:
                for (const auto& random : randomPowerups) {
                    if (random != nullptr && random->activated) {
                        return true;
                    }
                }
                return false;
            case kKillRad:
                return LevelState.noBelts == 1;
            case kGravControl:
                return LevelState.gravControl == 1;
            default:
                return false;
        }
    }

    // Toward the nearest one below still on the field, slowly once it is near.
    uint8_t Fetch() {
        const float craftY = CraftCentreY();
        const Spot* target = nullptr;
        // Kept in a variable because target points into it until the return.
        const std::vector<Spot> spots = Spots(kind_);
        for (const Spot& spot : spots) {
            // Anything less than 40 below the craft is given up as too near to steer for. With the
            // craft at 1000 and spots at 1030, 1900 and 1500, the one at 1500 is chosen.
            if (spot.onField && spot.y > craftY + 40.0f && (target == nullptr || spot.y < target->y)) {
                target = &spot;
            }
        }
        if (target == nullptr) {
            // With none left below, the flight still goes on to a landing, and the claim of taking
            // one stays unmet.
            return lander_.Keys();
        }
        // A target 500 below is approached at 0.6 a tick, which leaves time to line up; one 900
        // below at 2.
        const float fall = target->y - craftY < 700.0f ? kSlowFall : kCruise;
        return FallAt(fall) | SteerToward(target->x) | ShieldWhenClose();
    }

    std::string Taken() const { return std::string("a ") + KindName(kind_) + " taken"; }
    std::string Effect() const {
        switch (kind_) {
            case kTimeWarp:
                return "activated: time frozen";
            case kPowerDescent:
                return "activated: the craft dives at 8 a tick";
            case kNuclearBlast:
                return "activated: the blast destroys what is in view, to its end";
            case kRandomPowerup:
                return "activated: its hidden powerup used";
            case kKillRad:
                return "activated: the belts off";
            case kGravControl:
                return "activated: gravity under control";
            case kAddHealth:
                return "the hull, down to 60 or less in the belt, given 50 back or more";
            case kAddEnergy:
                return "the shield's energy up by 50";
            case kScoreMul:
                return "the score multiplied from then on";
        }
        return "";
    }

    static constexpr const char* kBeltHarmless = "a belt touched without harm while they are off";
    PowerupKind kind_;
    // Written by Keys and compared in Saw.
    State before_{};
    bool damaged_ = false;
    bool taken_ = false;
    bool beltTried_ = false;
    int useTicks_ = 0;
    int destroyedAtUse_ = 0;
    Lander lander_{kCruise};
};

// --- The suite -----------------------------------------------------------------------------

FlightStart Career(int32_t firstLevel) {
    FlightStart start;
    start.firstLevel = firstLevel;
    return start;
}

// The custom level's settings, each at its highest.
CustomSettings EverySliderHighest() {
    const auto highest = [](int i) { return kCustomRanges[i].highest; };
    // Filled by position, so the ranges must be in the same order as the fields of CustomSettings.
    return {highest(0), highest(1), highest(2), highest(3), highest(4),
            highest(5), highest(6), highest(7), highest(8)};
}

FlightStart Custom(CustomSettings settings, bool allPowerups = false) {
    FlightStart start;
    start.custom = true;
    start.settings = settings;
    start.allPowerups = allPowerups;
    return start;
}

std::function<std::unique_ptr<ClaimingPilot>()> CareerFlown(int32_t firstLevel, std::vector<Plan> plans,
                                                           bool highScore = false) {
    // Captures copies, so the maker can be kept in the list and gives a new pilot, with fresh
    // claims, at each call.
    return [=] { return std::make_unique<CareerPilot>(firstLevel, plans, highScore); };
}

template <typename PilotKind, typename... Args>
std::function<std::unique_ptr<ClaimingPilot>()> Flown(Args... args) {
    // The arguments are held by value for the same reason as in CareerFlown.
    return [=] { return std::make_unique<PilotKind>(args...); };
}

// Names must differ from one another: main selects by name and writes to a file of that name, so a
// second one would overwrite the first.
std::vector<SuiteFile> MakeSuite() {
    using enum Plan;
    std::vector<SuiteFile> files;
    files.push_back({"career_levels_1_to_5_landed_then_game_over",
                     "a career: levels 1 to 5 landed, level 6 (planet 2) lost three times, the "
                     "game over and the high-score table",
                     Career(1), 101,
                     CareerFlown(1, {kLand, kLand, kLand, kLand, kLand, kLoseInTheBelt,
                                     kLoseInTheBelt, kLoseInTheBelt},
                                 true)});
    for (int32_t level = 1; level <= 5; ++level) {
        files.push_back({"career_level_" + std::to_string(level) + "_lost_then_landed",
                         "a career from level " + std::to_string(level) +
                             ": lost in the belt, played again and landed, the next left from "
                             "the pause screen",
                         Career(level), static_cast<uint32_t>(200 + level),
                         CareerFlown(level, {kLoseInTheBelt, kLand, kLeave})});
    }
    for (int planet = 2; planet <= kPlanets; ++planet) {
        const int32_t level = PlanetStart(planet);
        files.push_back({"planet_" + std::to_string(planet) + "_level_" + std::to_string(level) +
                             "_landed",
                         "planet " + std::to_string(planet) + "'s first level landed, the next left",
                         Career(level), static_cast<uint32_t>(330 + planet),
                         CareerFlown(level, {kLand, kLeave})});
    }
    files.push_back({"custom_every_slider_highest", "a custom level with every slider at its highest",
                     Custom(EverySliderHighest()), 401, Flown<DensestPilot>()});
    const struct {
        PowerupKind kind;
        const char* name;
    } powerups[] = {
        {kTimeWarp, "powerup_freeze_time"},          {kPowerDescent, "powerup_power_descent"},
        {kNuclearBlast, "powerup_nuclear_blast"},    {kRandomPowerup, "powerup_random_powerup"},
        {kKillRad, "powerup_no_radiation_belts"},    {kGravControl, "powerup_gravity_control"},
        {kAddHealth, "powerup_health"},              {kAddEnergy, "powerup_bonus_energy"},
        {kScoreMul, "powerup_score_multiplier"},
    };
    for (const auto& powerup : powerups) {
        // Made anew for each powerup, so the debris added for one doesn't carry over to the next.
        CustomSettings settings{2, 2, 0, 0, 0, 0, 0, 0, 0};
        if (powerup.kind == kNuclearBlast) {
            // The blast's claim needs obstacles to destroy.
            settings.debris = 150;
        }
        files.push_back({powerup.name,
                         std::string("a custom level with every powerup: a ") +
                             KindName(powerup.kind) + " taken and used, then landed",
                         Custom(settings, true), static_cast<uint32_t>(500 + powerup.kind),
                         Flown<PowerupPilot>(powerup.kind)});
    }
    files.push_back({"black_hole_capture", "a custom level of black holes: the craft caught by one",
                     Custom({1, 1, 0, 0, 0, 0, 5, 0, 0}), 601, Flown<BlackHolePilot>()});
    files.push_back({"supernova", "a custom level of supernovas: one goes off beside the craft, landed",
                     Custom({1, 1, 0, 0, 0, 0, 0, 0, 25}), 602, Flown<SupernovaPilot>()});
    files.push_back({"landing_after_the_scroll_line_hold",
                     "held on the scroll line after a fall from above it, then landed",
                     Custom({1, 1, 0, 0, 0, 0, 0, 0, 0}), 603, Flown<ScrollHoldPilot>()});
    files.push_back({"belt_with_the_shield", "a belt touched with the shield up, then landed",
                     Custom({3, 1, 0, 0, 0, 0, 0, 0, 0}), 604, Flown<BeltPilot>(true)});
    // The same settings as the file before; the seed and the shield make the difference.
    files.push_back({"belt_without_the_shield", "a belt touched without the shield, then landed",
                     Custom({3, 1, 0, 0, 0, 0, 0, 0, 0}), 605, Flown<BeltPilot>(false)});
    return files;
}

}  // namespace

// Meets every claim with this exact text, so a level claimed lost three times is met by one call.
// A text never claimed is ignored, and a claim once met stays met.
void Claims::Met(const std::string& what) {
    for (auto& [claim, met] : claims_) {
        if (claim == what) {
            met = true;
        }
    }
}

// Each line is indented and ends in a newline, so the caller can print the result as it is in
// front of its own message.
std::string Claims::Unmet() const {
    std::string unmet;
    for (const auto& [claim, met] : claims_) {
        if (!met) {
            unmet += "  not so: " + claim + "\n";
        }
    }
    return unmet;
}

const std::vector<SuiteFile>& SuiteFiles() {
    // Built at the first call and kept to the program's end, so the reference stays valid.
    static const std::vector<SuiteFile> files = MakeSuite();
    return files;
}
