#include "game/level_generator.h"

#include <algorithm>
#include <cstring>

#include "game/random.h"
#include "game/records.h"

namespace {

const PlanetRow kPlanetRows[kPlanets] = {
    {"PLANETSCAPE1", 94, "RAD1", 10, 3.0f, 4.0f, 0.02f, 0.0258f, 0.024f, 15, 50},
    {"PLANETSCAPE2", 136, "RAD2", 20, 3.75f, 3.25f, 0.0215f, 0.024f, 0.028f, 90, 55},
    {"PLANETSCAPE3", 175, "RAD3", 35, 4.5f, 2.5f, 0.023f, 0.0222f, 0.032f, 210, 60},
    {"PLANETSCAPE4", 297, "RAD4", 60, 5.25f, 1.75f, 0.0245f, 0.0204f, 0.036f, 330, 65},
    {"PLANETSCAPE5", 458, "RAD5", 100, 6.0f, 1.0f, 0.026f, 0.0204f, 0.04f, 450, 70},
};

// What a level starts from before the budget is spent, by planet.
struct BaseCounts {
    int32_t small, medium, large, meteors;
    int32_t budgetOffset;  // the budget is kBudgetPerLevel per level plus this
};
constexpr int kBudgetPerLevel = 20;
const BaseCounts kBaseCounts[kPlanets] = {
    {100, 80, 60, 15, 100}, {90, 72, 64, 20, 200},  {81, 64, 49, 26, 300},
    {73, 58, 44, 20, 400},  {81, 64, 49, 26, -100},
};

constexpr int kDebrisCap = 200;
constexpr int kMeteorCap = 200;
constexpr float kFieldCap = 10.0f;
constexpr int kBigKindCap = 25;  // black holes, turrets, supernovas
constexpr int kPowerupCap = 10;
constexpr int kPowerupRefund = 30;
constexpr int kForcedPowerupRounds = 3;
constexpr int kAllOpenLevel = PlanetStart(5);  // from here only the budget ends the spending
constexpr int kStormsFewest = 4;
constexpr int kStormsMost = 14;
constexpr int kStormCapacityLeast = 4;
constexpr int kStormCapacityMost = 16;
constexpr float kSteerBrake = 0.008f;
constexpr float kDrift = 0.01f;
// A custom level pays this much for a landing within this many seconds.
constexpr int32_t kCustomTimeBonus = 50;
constexpr int32_t kCustomTimeLimit = 60;

// The level at which each powerup kind first appears, in the order of LevelParams.powerups.
constexpr int kPowerupOpensAt[kPowerupKinds] = {PlanetStart(2), PlanetStart(3), PlanetStart(2),
                                                PlanetStart(4), PlanetStart(4), PlanetStart(3),
                                                PlanetStart(1), PlanetStart(1), PlanetStart(5)};

// The budget's draw of 0 to 59 picks what it buys: each kind takes the draws up to its
// last, is open from a level on and has a price; the last draw is a powerup.
struct Purchase {
    int lastDraw;
    int opensAt;
    int price;
};
constexpr int kDraws = 60;
constexpr int kPowerupDraw = kDraws - 1;
constexpr Purchase kSmallDebrisBuy{24, PlanetStart(1), 4};
constexpr Purchase kMediumDebrisBuy{36, PlanetStart(1), 8};
constexpr Purchase kLargeDebrisBuy{46, PlanetStart(1), 10};
constexpr Purchase kMeteorBuy{51, PlanetStart(1), 20};
constexpr Purchase kHalfFieldBuy{53, PlanetStart(2), 14};
constexpr Purchase kBlackHoleBuy{55, PlanetStart(3), 50};
constexpr Purchase kTurretBuy{57, PlanetStart(4), 50};
constexpr Purchase kSupernovaBuy{58, PlanetStart(5), 100};
// A custom level's debris draw of 0 to 46 picks the size the same way.
constexpr int kCustomDebrisDraws = kLargeDebrisBuy.lastDraw + 1;

// The kinds the budget can buy: the four debris and meteor kinds on planet 1, and one more
// with each planet after it.
int KindsOpen(int level) {
    return 3 + PlanetOfLevel(level);
}

// Needed before either way of filling a level, because AddOne builds on whatever count is there.
void ClearCounts() {
    LevelParams.largeDebris = 0;
    LevelParams.mediumDebris = 0;
    LevelParams.smallDebris = 0;
    LevelParams.meteors = 0;
    LevelParams.deadmineFields = 0;
    LevelParams.photonTurrets = 0;
    LevelParams.blackHoles = 0;
    LevelParams.supernovas = 0;
    for (Shared<int32_t>& count : LevelParams.powerups) {
        count = 0;
    }
}

void CopyName(char* to, size_t size, const char* from) {
    std::strncpy(to, from, size - 1);
    // strncpy writes no terminator when the name fills the space, so the last byte is set by hand.
    // The size must be at least 1.
    to[size - 1] = '\0';
}

void SetBelts(const PlanetRow& row) {
    CopyName(LevelParams.beltName, sizeof LevelParams.beltName, row.beltName);
    LevelParams.beltDamage = row.beltDamage;
}

void SetGravity(const PlanetRow& row) {
    CopyName(LevelParams.planetscapeName, sizeof LevelParams.planetscapeName, row.planetscapeName);
    LevelParams.planetscapeHeight = row.planetscapeHeight;
    LevelParams.maxFallSpeed = row.maxFallSpeed;
    LevelParams.maxClimbSpeed = row.maxClimbSpeed;
    LevelParams.gravity = row.gravity;
    LevelParams.thrust = row.thrust;
    LevelParams.minSpeed = row.minSpeed;
}

void SetEveryPowerupCount(int32_t count) {
    for (Shared<int32_t>& c : LevelParams.powerups) {
        c = count;
    }
}

// Adds one of a counted kind. Returns false when the kind was already full.
bool AddOne(Shared<int32_t>& count, int cap) {
    if (count >= cap) {
        return false;
    }
    ++count;
    return true;
}

// The spending of one level's budget on obstacles and powerups.
class BudgetSpender {
public:
    BudgetSpender(int level, RangeDraw range) : level_(level), range_(range) {}

    void Spend(int budget) {
        for (int round = 0; spent_ < budget; ++round) {
            if (level_ < kAllOpenLevel && fullHits_ >= KindsOpen(level_)) {
                break;
            }
            ApplyDraw(round < kForcedPowerupRounds ? kPowerupDraw : range_(0, kDraws));
        }
        LevelParams.deadmineFields = static_cast<int32_t>(fields_);
    }

private:
    void ApplyDraw(int r) {
        if (r <= kSmallDebrisBuy.lastDraw) {
            Buy(AddOne(LevelParams.smallDebris, kDebrisCap), kSmallDebrisBuy);
        } else if (r <= kMediumDebrisBuy.lastDraw) {
            Buy(AddOne(LevelParams.mediumDebris, kDebrisCap), kMediumDebrisBuy);
        } else if (r <= kLargeDebrisBuy.lastDraw) {
            Buy(AddOne(LevelParams.largeDebris, kDebrisCap), kLargeDebrisBuy);
        } else if (r <= kMeteorBuy.lastDraw) {
            Buy(AddOne(LevelParams.meteors, kMeteorCap), kMeteorBuy);
        } else if (r <= kHalfFieldBuy.lastDraw) {
            BuyIfOpen([this] { return AddHalfField(); }, kHalfFieldBuy);
        } else if (r <= kBlackHoleBuy.lastDraw) {
            BuyIfOpen([] { return AddOne(LevelParams.blackHoles, kBigKindCap); }, kBlackHoleBuy);
        } else if (r <= kTurretBuy.lastDraw) {
            BuyIfOpen([] { return AddOne(LevelParams.photonTurrets, kBigKindCap); }, kTurretBuy);
        } else if (r <= kSupernovaBuy.lastDraw) {
            BuyIfOpen([] { return AddOne(LevelParams.supernovas, kBigKindCap); }, kSupernovaBuy);
        } else {
            DrawPowerup();
        }
    }

    // A kind not yet open on this level: the draw does nothing and costs nothing.
    template <typename Add>
    void BuyIfOpen(Add add, const Purchase& purchase) {
        if (level_ >= purchase.opensAt) {
            Buy(add(), purchase);
        }
    }

    // A full kind counts towards the stop and still costs its price.
    void Buy(bool added, const Purchase& purchase) {
        if (!added) {
            ++fullHits_;
        }
        spent_ += purchase.price;
    }

    bool AddHalfField() {
        if (fields_ >= kFieldCap) {
            return false;
        }
        fields_ += 0.5f;
        return true;
    }

    void DrawPowerup() {
        // With the cheat on, GenerateLevel sets all powerup counts itself after the spending.
        if (Cheats.allPowerups) {
            return;
        }
        int kind = range_(0, kPowerupKinds);
        // Draws again until the kind is open. This ends because two kinds open at level 1, so the
        // level must be at least 1.
        while (level_ < kPowerupOpensAt[kind]) {
            kind = range_(0, kPowerupKinds);
        }
        // Powerups lower the amount spent, leaving more for obstacles; a full kind gives no refund
        // and does not count as a full hit.
        if (AddOne(LevelParams.powerups[kind], kPowerupCap)) {
            spent_ -= kPowerupRefund;
        }
    }

    int level_;
    RangeDraw range_;
    int spent_ = 0;
    int fullHits_ = 0;
    float fields_ = 0.0f;
};

void SetHandling(RangeDraw range) {
    LevelParams.steerBrake = kSteerBrake;
    LevelParams.drift = kDrift;
    LevelParams.stormCapacity = range(kStormCapacityLeast, kStormCapacityMost + 1);
    Ship.energy = kFullEnergy;
}

// Custom debris: small, medium or large by the draw, falling through to the next size
// when one is full. Only an actual addition counts.
void AddCustomDebris(int wanted, RangeDraw range) {
    int added = 0;
    while (added < wanted) {
        int r = range(0, kCustomDebrisDraws);
        bool done = false;
        if (r <= kSmallDebrisBuy.lastDraw) {
            done = AddOne(LevelParams.smallDebris, kDebrisCap);
        }
        if (!done && r <= kMediumDebrisBuy.lastDraw) {
            done = AddOne(LevelParams.mediumDebris, kDebrisCap);
        }
        if (!done && r <= kLargeDebrisBuy.lastDraw) {
            done = AddOne(LevelParams.largeDebris, kDebrisCap);
        }
        if (!done && LevelParams.smallDebris + LevelParams.mediumDebris + LevelParams.largeDebris >=
                         3 * kDebrisCap) {
            return;  // every size is full: more cannot be added
        }
        added += done ? 1 : 0;
    }
}

}  // namespace

int PlanetOfLevel(int level) {
    int planet = 1;
    while (planet < kPlanets && level >= PlanetStart(planet + 1)) {
        ++planet;
    }
    return planet;
}

const PlanetRow& PlanetRowOf(int planet) {
    return kPlanetRows[std::clamp(planet, 1, kPlanets) - 1];
}

void MakeCareerLevelParams(bool kept) {
    if (kept) {
        Ship.energy = kFullEnergy;
    } else {
        GenerateLevel(Game.level);
    }
}

void GenerateLevel(int level, RangeDraw range) {
    if (range == nullptr) {
        range = RandomRange;
    }
    ClearCounts();
    int planet = PlanetOfLevel(level);
    const BaseCounts& base = kBaseCounts[planet - 1];
    LevelParams.smallDebris = base.small;
    LevelParams.mediumDebris = base.medium;
    LevelParams.largeDebris = base.large;
    LevelParams.meteors = base.meteors;
    BudgetSpender(level, range).Spend(kBudgetPerLevel * level + base.budgetOffset);

    const PlanetRow& row = PlanetRowOf(planet);
    SetBelts(row);
    SetGravity(row);
    LevelParams.timeBonus = row.timeBonus;
    LevelParams.timeLimit = row.timeLimit;
    if (Cheats.allPowerups) {
        SetEveryPowerupCount(kPowerupCap);
    }
    LevelParams.storms = range(kStormsFewest, kStormsMost + 1);
    SetHandling(range);
}

void ApplyCustomSettings(const CustomSettings& settings, RangeDraw range) {
    if (range == nullptr) {
        range = RandomRange;
    }
    ClearCounts();
    SetBelts(PlanetRowOf(settings.radiationBelts));
    SetGravity(PlanetRowOf(settings.gravity));
    LevelParams.gravityLevel = settings.gravity;
    AddCustomDebris(settings.debris, range);
    SetEveryPowerupCount(Cheats.allPowerups ? kPowerupCap : 0);
    LevelParams.timeBonus = kCustomTimeBonus;
    LevelParams.timeLimit = kCustomTimeLimit;
    LevelParams.storms = settings.spaceStorms;
    LevelParams.meteors = settings.meteors;
    LevelParams.deadmineFields = settings.deadmineFields;
    LevelParams.blackHoles = settings.blackHoles;
    LevelParams.photonTurrets = settings.photonTurrets;
    LevelParams.supernovas = settings.supernovas;
    SetHandling(range);
}
