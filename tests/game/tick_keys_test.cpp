// The keys a tick plays with: those held as it began, whatever the keyboard changes while
// it runs; between ticks, the keys as they stand.
#include "game/tick_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(TickKeys, ATickPlaysWithTheKeysItBeganWith) {
    Keys = KeysRecord{};
    Keys.left = 1;
    Keys.shield = 1;
    EXPECT_EQ(&TickKeys(), &Keys) << "between ticks";
    {
        const TickKeysTaken tick;
        Keys.left = 0;  // the keyboard, while the tick runs
        Keys.booster = 1;
        EXPECT_EQ(TickKeys().left, 1);
        EXPECT_EQ(TickKeys().booster, 0);
        LetGoTheShieldKey();  // no energy left: the tick lets the shield go
        EXPECT_EQ(TickKeys().shield, 0);
        EXPECT_EQ(Keys.shield, 0) << "until it is pressed again";
    }
    EXPECT_EQ(&TickKeys(), &Keys);
    EXPECT_EQ(TickKeys().booster, 1) << "the next tick has the new keys";
    Keys = KeysRecord{};
}

}  // namespace
