// The high-score screen as a player reads it: the fifteen best in rank order, whatever
// order the table keeps them in, read glyph by glyph from the screen.
#include "frontend/screens/high_score_screen.h"

#include <cstring>
#include <string>
#include <vector>

#include "frontend/front_end_thread.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "game/records.h"
#include "persist/high_scores.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "support/screen_text.h"

namespace {

using menus_test::MenusTest;

constexpr int32_t kRankX = 328, kNameX = 376, kLevelEndX = 643, kScoreEndX = 759;

class HighScoreScreenTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        Game.screen = Screen::kHighScores;
        PointAt(5, 595);  // clear of the table
        UnderTheText({{"HIGHSCORESBG", 0, 0}});
    }

    // What the text is read over: pictures where the screen places them.
    struct Placed {
        const char* name;
        int32_t x, y;
    };
    void UnderTheText(std::initializer_list<Placed> pictures) {
        ClearSurface(backBuffer);
        for (const Placed& placed : pictures) {
            Sprite* picture = FrontEndSprite(placed.name);
            ASSERT_NE(picture, nullptr) << placed.name;
            picture->Draw(placed.x, placed.y);
        }
        background.assign(screen->Pixels(), screen->Pixels() + 800 * 600);
    }

    // What `cells` cells of "TEXTB" from (x, y) on show, without the spaces at the ends.
    std::string Shown(int32_t x, int32_t y, int32_t cells) const {
        return screen_text::ReadTrimmed(screen->Pixels(), *textBFont, 16, x, y, cells,
                                        background.data());
    }
    // A row as its four columns read, joined by "|".
    std::string Row(int32_t rank) const {
        const int32_t y = 123 + 24 * rank;
        return Shown(kRankX, y, 3) + "|" + Shown(kNameX, y, 10) + "|" +
               Shown(kLevelEndX - 5 * 16, y, 5) + "|" + Shown(kScoreEndX - 5 * 16, y, 5);
    }

    std::vector<uint16_t> background;
};

HighScoreEntry Entry(const char* name, int32_t rank, int32_t score, int32_t level) {
    HighScoreEntry entry{};
    std::strncpy(entry.name, name, sizeof entry.name);
    entry.rank = rank;
    entry.score = score;
    entry.level = level;
    return entry;
}

TEST_F(HighScoreScreenTest, TheRowsFollowTheRanksAndTheNumbersEndAtTheirColumns) {
    // In memory order, not rank order. Rank 4 is held by no record, and rank 9 by "n".
    const HighScoreEntry table[kHighScoreEntries] = {
        Entry("Seventh", 7, 700, 7),    Entry("Abcdefghij", 1, 99999, 123),
        Entry("n", 9, 500, 5),          Entry("Fifteenth", 15, 1, 1),
        Entry("Second", 2, 5000, 40),   Entry("N", 10, 400, 4),
        Entry("Third", 3, 4000, 30),    Entry("Nobody", 0, 3000, 3),
        Entry("Fifth", 5, 900, 9),      Entry("Sixth", 6, 800, 8),
        Entry("Eighth", 8, 600, 6),     Entry("nn", 11, 300, 3),
        Entry("Twelfth", 12, 200, 2),   Entry("Thirteenth", 13, 100, 1),
        Entry("Fourteenth", 14, 50, 1),
    };
    std::memcpy(highScores, table, sizeof table);
    // The name field's last two bytes, never shown.
    highScores[1].name[10] = 'X';
    highScores[1].name[11] = 'Y';
    Frame();
    const std::string rows[] = {
        "1.|Abcdefghij|123|99999",
        "2.|Second|40|5000",
        "3.|Third|30|4000",
        "|||",
        "5.|Fifth|9|900",
        "6.|Sixth|8|800",
        "7.|Seventh|7|700",
        "8.|Eighth|6|600",
        "|||",
        "10.|N|4|400",
        "11.|nn|3|300",
        "12.|Twelfth|2|200",
        "13.|Thirteenth|1|100",
        "14.|Fourteenth|1|50",
        "15.|Fifteenth|1|1",
    };
    for (int32_t rank = 1; rank <= kHighScoreEntries; ++rank) {
        EXPECT_EQ(Row(rank), rows[rank - 1]) << "rank " << rank;
    }
    EXPECT_EQ(Shown(kRankX, 122, 7), "#  Name");
    EXPECT_EQ(Shown(566, 122, 12), "Level  Score");
    EXPECT_EQ(Shown(kNameX + 10 * 16, 147, 2), "") << "nothing after a whole name";
}

// The internet button's notice on its panel over the screen (its OK: dialogs_test.cpp).
TEST_F(HighScoreScreenTest, TheInternetButtonShowsANotice) {
    UnderTheText({{"HIGHSCORESBG", 0, 0}, {"DIALOG", 193, 225}});
    ClickButton(kInternetButton);
    PointAt(5, 595);
    Frame();
    struct Line {
        int32_t x, y;
        const char* text;
    };
    for (const Line& line :
         {Line{253, 243, "Internet Highscores"}, Line{233, 270, "will be included in a"},
          Line{294, 298, "future update."}}) {
        EXPECT_EQ(
            screen_text::Read(screen->Pixels(), *textFont, 16, line.x, line.y,
                              static_cast<int32_t>(std::strlen(line.text)), background.data()),
            line.text);
    }
}

}  // namespace
