/*
 * Exercises the Nuclear Blast against obstacles placed at chosen screen rows. Each placed obstacle
 * becomes a Target that carries the test's own verdict on whether it is in view, plus closures
 * that read its state later, so one loop can judge unlike kinds. The tests activate the blast by
 * key and tick the manual clock until `done`, watching `exhausted`, `lastBlast` and the number
 * still alive; the last one calls BlastOne directly. Targets point into the level's tables, so
 * those tables must keep destroyed objects while the targets are in use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "powerup_fixture.h"

namespace {

using powerup_test::kDescent;
using powerup_test::PowerupTest;

// One obstacle the blast may or may not destroy.
struct Target {
    // Labels a failure in SCOPED_TRACE; the kind shows as its number, not its name.
    std::string what;
    // Set by hand by the test, not worked out from the row, so that it can serve as the expected
    // result.
    bool inView;
    std::function<bool()> alive;
    // Exploding from the kind's first explosion frame.
    std::function<bool()> blownUp;
};

// Fits debris and mines alike, since both have `exploding`, `column` and `row`. Meteors need four
// frame fields checked and turrets start at another row, so those have closures of their own.
template <typename Piece>
bool DebrisBlownUp(const Piece& piece) {
    return piece.exploding == 1 && piece.column == 1 && piece.row == 1;
}

class NuclearBlastTest : public PowerupTest {
protected:
    // A piece of `kind` at screen `row` in `slot` of its table (a mine: in field `slot`).
    void Add(int kind, int slot, int32_t row, bool inView) {
        // Objects sit in level coordinates: a screen row is the distance below the craft's
        // descent, so row 300 becomes kDescent + 300.
        float y = kDescent + static_cast<float>(row);
        std::string what =
            std::to_string(kind) + " slot " + std::to_string(slot) + " row " + std::to_string(row);
        switch (kind) {
            case kBlastSmallDebris:
                targets.push_back(AddDebris(smallDebris, slot, y, what, inView, [] {
                    return std::make_unique<SmallDebris>(smallDebrisSprite.get());
                }));
                break;
            case kBlastMediumDebris:
                targets.push_back(AddDebris(mediumDebris, slot, y, what, inView, [] {
                    return std::make_unique<MediumDebris>(mediumDebrisSprite.get());
                }));
                break;
            case kBlastLargeDebris:
                targets.push_back(AddDebris(largeDebris, slot, y, what, inView, [] {
                    return std::make_unique<LargeDebris>(largeDebrisSprite.get());
                }));
                break;
            case kBlastMeteors:
                targets.push_back(AddMeteor(slot, y, what, inView));
                break;
            case kBlastMines:
                targets.push_back(AddMine(slot, static_cast<int32_t>(y), what, inView));
                break;
            // Turrets take the default branch, so a kind without a case of its own would be added
            // as a turret.
            default:
                targets.push_back(AddTurret(slot, static_cast<int32_t>(y), what, inView));
                break;
        }
    }

    template <typename Piece, typename Make>
    Target AddDebris(DebrisTable<Piece>& table, int slot, float y, const std::string& what,
                     bool inView, Make make) {
        table[slot] = make();
        // The table owns the piece; the closures keep a bare pointer, which dangles if the slot is
        // replaced or emptied before they are called.
        Piece* piece = table[slot].get();
        piece->y = y;
        // Starts away from column 1, row 1; otherwise DebrisBlownUp could not tell whether the
        // explosion had reset the frame.
        piece->column = 5;
        piece->row = 3;
        return {what, inView, [piece] { return piece->alive != 0; },
                [piece] { return DebrisBlownUp(*piece); }};
    }

    Target AddMeteor(int slot, float y, const std::string& what, bool inView) {
        meteors[slot] = std::make_unique<Meteor>(meteorSprite.get(), meteorTailSprite.get());
        Meteor* meteor = meteors[slot].get();
        meteor->y = y;
        // Head and tail both start off frame 1, so the check shows that all four fields were
        // reset.
        meteor->headColumn = meteor->headRow = meteor->tailColumn = meteor->tailRow = 4;
        return {what, inView, [meteor] { return meteor->alive != 0; },
                [meteor] {
                    return meteor->exploding == 1 && meteor->headColumn == 1 &&
                           meteor->headRow == 1 && meteor->tailColumn == 1 && meteor->tailRow == 1;
                }};
    }

    Target AddMine(int field, int32_t y, const std::string& what, bool inView) {
        DeadmineField& mines = deadmineFields[field];
        // A count of -1 stands for a field without mines, so the first mine makes it 1 rather than
        // 0; after that it goes up by one with each push_back and stays equal to the vector's
        // size.
        mines.count = mines.count == -1 ? 1 : mines.count + 1;
        mines.mines.push_back(std::make_unique<Deadmine>(deadmineSprite.get(), 300, y));
        // The pointer is to the mine itself, not to the vector's element, so it survives the
        // vector growing when more mines join the field.
        Deadmine* mine = mines.mines.back().get();
        return {what, inView, [mine] { return mine->alive != 0; },
                [mine] { return DebrisBlownUp(*mine); }};
    }

    Target AddTurret(int slot, int32_t y, const std::string& what, bool inView) {
        photonTurrets[slot] =
            std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), 300, y);
        PhotonTurret* turret = photonTurrets[slot].get();
        turret->SetFrameIndex(17);
        // Raises the level's turret count to cover the slot and does not lower it: adding slot 24
        // gives at least 25, and adding slot 2 afterwards leaves that alone.
        if (LevelParams.photonTurrets <= slot) {
            LevelParams.photonTurrets = slot + 1;
        }
        return {
            what, inView, [turret] { return turret->alive != 0; },
            [turret] { return turret->exploding == 1 && turret->column == 1 && turret->row == 2; }};
    }

    // Takes a Nuclear Blast and activates it with the key.
    NuclearBlast* ActivateBlast() {
        // The key is down for a single tick and released before returning, so whatever the blast
        // does in the callers' loops happens without the key held.
        NuclearBlast* blast = PlaceUnderCraft(nuclearBlasts, kNuclearBlast);
        Keys.powerup = 1;
        Tick();
        Keys.powerup = 0;
        EXPECT_EQ(blast->activated, 1);
        return blast;
    }

    int Alive() const {
        int alive = 0;
        for (const Target& t : targets) {
            alive += t.alive();
        }
        return alive;
    }

    int Exhausted(const NuclearBlast& blast) const {
        int empty = 0;
        // The flags are 0 or 1, so the sum is the number of kinds already found empty.
        for (int32_t e : blast.exhausted) {
            empty += e;
        }
        return empty;
    }

    std::vector<Target> targets;
};

// Twelve targets, two for each of six kinds, lie above and below the view. The blast should use
// six steps to mark the kinds empty and a seventh to finish, leaving all twelve alive.
TEST_F(NuclearBlastTest, WithNothingInViewItMarksAKindEmptyEachStepAndFinishesOneStepLater) {
    for (int kind = 0; kind < kBlastKinds; ++kind) {  // one of each far out of view
        Add(kind, 0, -2000, false);
        Add(kind, 1, 2000, false);
    }
    NuclearBlast* blast = ActivateBlast();
    uint32_t activated = clock.Now();
    std::vector<uint32_t> steps;  // when each step showed
    int empty = 0;
    // The limit only stops a blast that does not finish: with steps at most 50 ms apart, the
    // seventh comes no later than 1 + 6 * 50 = 301 ms after activation.
    for (int t = 0; t < 1000 && !blast->done; ++t) {
        Tick();
        if (Exhausted(*blast) != empty) {
            // Fails if two kinds are marked in one tick or a mark is taken back, either of which
            // would spoil the step times.
            ASSERT_EQ(Exhausted(*blast), empty + 1);
            ++empty;
            steps.push_back(clock.Now());
        }
    }
    ASSERT_EQ(blast->done, 1);
    ASSERT_EQ(steps.size(), 6u);
    // This step changes no flag, so the loop did not record it; the loop ended on its tick, so the
    // clock still shows its time.
    steps.push_back(clock.Now());        // the step that found every kind empty
    EXPECT_EQ(steps[0], activated + 1);  // the first step comes on the next tick
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GE(steps[i] - steps[i - 1], 20u) << i;
        EXPECT_LE(steps[i] - steps[i - 1], 50u) << i;
    }
    EXPECT_EQ(Alive(), static_cast<int>(targets.size()));
    EXPECT_EQ(blast->showIcon, 0);

    // What comes into view afterwards is safe, however long the key is held.
    Add(kBlastSmallDebris, 2, 300, true);
    // Both additions are in view, which brings the targets to 14. Holding the key for 500 ms, ten
    // times the longest gap, must not set the finished blast going again.
    Add(kBlastTurrets, 2, 300, true);
    Keys.powerup = 1;
    RunFor(500);
    EXPECT_EQ(Alive(), static_cast<int>(targets.size()));
}

TEST_F(NuclearBlastTest, ItDestroysOneObjectEveryTwentyToFiftyMsInsideEachKindsBand) {
    // Both edges of a band are outside it: `top` and `bottom` themselves survive, while one row
    // inside either edge is destroyed. That gives three targets in view out of five for each kind.
    for (int kind = 0; kind < kBlastKinds; ++kind) {
        BlastBand band = BlastBandOf(kind);
        Add(kind, 0, band.top, false);
        Add(kind, 1, band.top + 1, true);
        Add(kind, 2, (band.top + band.bottom) / 2, true);
        Add(kind, 3, band.bottom - 1, true);
        Add(kind, 4, band.bottom, false);
    }
    for (int kind : {kBlastSmallDebris, kBlastMediumDebris, kBlastLargeDebris, kBlastMeteors}) {
        Add(kind, 150, 300, true);  // slots that never move are in the level too
        Add(kind, 199, 1000, false);
    }
    // Slots 5 to 23 are not filled here, so the search has to get past the gap to reach this
    // turret. In view are now 6 * 3 + 4 + 1 = 23 targets.
    Add(kBlastTurrets, 24, 100, true);
    int inView = 0;
    for (const Target& t : targets) {
        inView += t.inView;
    }

    NuclearBlast* blast = ActivateBlast();
    std::vector<uint32_t> destroyed;  // when each went
    std::vector<uint32_t> steps;
    uint32_t lastBlast = blast->lastBlast;
    int alive = Alive();
    for (int t = 0; t < 5000 && !blast->done; ++t) {
        Tick();
        // `lastBlast` moves on steps that destroy something and on steps that mark a kind empty,
        // so it shows steps which the count of living targets would miss.
        if (blast->lastBlast != lastBlast) {
            steps.push_back(blast->lastBlast);
            lastBlast = blast->lastBlast;
        }
        int now = Alive();
        ASSERT_GE(alive - now, 0);
        ASSERT_LE(alive - now, 1) << "two at once";
        if (now < alive) {
            destroyed.push_back(clock.Now());
        }
        alive = now;
    }
    ASSERT_EQ(blast->done, 1);
    EXPECT_EQ(static_cast<int>(destroyed.size()), inView);
    // One step for each target in view and one to mark each kind empty: 23 + 6 = 29. The closing
    // step is not among them.
    EXPECT_EQ(steps.size(), static_cast<size_t>(inView + kBlastKinds));
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GE(steps[i] - steps[i - 1], 20u);
        EXPECT_LE(steps[i] - steps[i - 1], 50u);
    }
    // There is no upper limit here, because a step that marks a kind empty can fall between two
    // destructions and stretch the gap to as much as 100 ms.
    for (size_t i = 1; i < destroyed.size(); ++i) {
        EXPECT_GE(destroyed[i] - destroyed[i - 1], 20u);
    }
    for (const Target& t : targets) {
        SCOPED_TRACE(t.what);
        // Checks both directions: everything in view is gone and everything outside it is
        // untouched.
        EXPECT_EQ(t.alive(), !t.inView);
        if (t.inView) {
            EXPECT_TRUE(t.blownUp());
        }
    }
}

TEST_F(NuclearBlastTest, ItTakesTheFirstSlotInViewOfAKind) {
    Add(kBlastSmallDebris, 0, 900, false);
    Add(kBlastSmallDebris, 7, 200, true);
    Add(kBlastSmallDebris, 120, 250, true);
    NuclearBlast blast;
    // With the other five kinds marked empty, small debris is the only kind left to search, so
    // each call's result is determined.
    blast.exhausted[kBlastMediumDebris] = blast.exhausted[kBlastLargeDebris] =
        blast.exhausted[kBlastMeteors] = blast.exhausted[kBlastMines] =
            blast.exhausted[kBlastTurrets] = 1;
    // BlastOne returns 0 while it still had something to do. The calls destroy slot 7, then slot
    // 120 (passing over the dead slot 7), then mark the kind empty; the fourth finds nothing left
    // and returns 1.
    EXPECT_EQ(blast.BlastOne(), 0);
    EXPECT_TRUE(targets[0].alive());
    EXPECT_FALSE(targets[1].alive());
    EXPECT_TRUE(targets[2].alive());
    EXPECT_EQ(blast.BlastOne(), 0);
    EXPECT_FALSE(targets[2].alive());
    EXPECT_EQ(blast.BlastOne(), 0);
    EXPECT_EQ(blast.exhausted[kBlastSmallDebris], 1);
    EXPECT_EQ(blast.BlastOne(), 1);
}

}  // namespace
