// The help texts as a player reads them on the pages: every text of the string table, its
// title or its lines, read back from the glyphs drawn on the screen.
#include <string>
#include <vector>

#include "frontend/front_end_thread.h"
#include "frontend/screens/help_screen.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "game/records.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "support/screen_text.h"

namespace {

using menus_test::MenusTest;

struct ShownText {
    // The text's number in the string table, which is also the value menuStep takes when a title
    // is chosen as a topic.
    int32_t id;
    // A title or heading has exactly one line. The lines of a longer text are split where the
    // screen breaks them, not where the stored text might.
    std::vector<std::string> lines;  // one a screen line
};

// Up to 26 and again from 34 on, a title is followed by its description under the next id, so
// topic 5 shows the texts 5 and 6. The ids 27 to 33 are the introduction's and do not follow this
// pairing. The lines must match character for character, with double spaces inside a line kept,
// because only the spaces at a line's end are removed before the comparison.
const ShownText kTexts[] = {
    {1, {"Spaceship"}},
    {2,
     {
         "Your spaceship is player-controlled, and can move left or",
         "right across the screen, as well as descending downwards or",
         "boosting upwards. These can be controlled using the movement",
         "keys.",
     }},
    {3, {"Score"}},
    {4,
     {
         "The score will be calculated at the end of each level, and",
         "added on to your total score.  Your score will take into",
         "account the level number, damage taken during the level, and",
         "time taken to complete the level.",
     }},
    {5, {"Lives"}},
    {6,
     {
         "These are the lives you have left.  Each time your ship",
         "is destroyed, you lose one life.  When you run out of",
         "lives, you will be returned to the menu screen and you may",
         "also be added to the High Scores list if you have achieved a",
         "high score.  Also, all lives are regenerated every ten",
         "levels.",
     }},
    {7, {"Damage Indicator"}},
    {8,
     {
         "The Damage Indicator shows you how much the spaceship is",
         "damaged.  Green ship annotations represent fully-functional",
         "ship parts, yellow and red annotations indicate damage. When",
         "all the annotations are red, the ship will be destroyed. If",
         "you have any lives left after this, you will start the",
         "current mission again with one life less.",
     }},
    {9, {"Energy Indicator"}},
    {10,
     {
         "The Energy Indicator shows you how much energy the ship has",
         "left.  Your energy, used by the shield, will decrease",
         "rapidly during   use, and will replenish slowly when not in",
         "use.  The shield protects the ship from damage against most",
         "obstacles.",
     }},
    {11, {"Time Indicator"}},
    {12,
     {
         "The Time Indicator shows you the time (in seconds) since the",
         "beginning of the level.  Time is used in the score",
         "calculation at the end of a level.",
     }},
    {13, {"Altimeter"}},
    {14,
     {
         "The Altimeter shows you how far down the level you have",
         "progressed since the beginning of the level.",
     }},
    {15, {"Space Debris and Storms"}},
    {16,
     {
         "Rocks and debris that litter space which your ship must",
         "dodge. Space storms are clusters of debris being wildy",
         "thrown around. Try and stay clear of space storms. The",
         "amount of damage taken depends on the size of the piece of",
         "debris.",
     }},
    {17, {"Meteors"}},
    {18,
     {
         "These hot rocks shoot downwards towards the planet surface,",
         "and are characterized by their long tails that follow, which",
         "actually do no damage to the ship. Damage is taken if the",
         "meteor rock collides with the ship.",
     }},
    {19, {"Black Holes"}},
    {20,
     {
         "Black holes are one of the more mysterious elements of",
         "space. They have a strong gravitational pull and suck in",
         "light faster than it can escape. A spaceship being sucked",
         "into a black hole will almost certainly be spaghettified",
         "instantly.",
     }},
    {21, {"Photon Turrets"}},
    {22,
     {
         "Photon turrets lock on to a ship's coordinates and fire",
         "photon pulses in quick succession at the ship. Do not get",
         "caught in its line of fire for too long.",
     }},
    {23, {"Deadmines"}},
    {24,
     {
         "Unexploded minefields today still litter space, and can make",
         "a real challenge to negotiate. The interesting thing about",
         "these is the way in which the ship reacts to an explosion of",
         "just one mine. Think pinball...",
     }},
    {25, {"Supernovas"}},
    {26,
     {
         "Said to be one of the most lethal dangers in space travel,",
         "supernovas do not do any immediate damage to the ship, but",
         "when they explode a shockwave causes debris and spaceships",
         "alike to be flung to the far corners of the galaxy.",
     }},
    {27, {"Tarsolan! Help"}},
    {28, {"Introduction"}},
    {29,
     {
         "Tarsolan is an arcade-action game unlike any you've",
         "seen before! Your goal seems simple: you must land your",
         "spaceship on the planet below, but you've got to get there",
         "first! In your path are many obstacles that must be",
         "overcome, and a lot of space to fall through. Sound",
         "simple? Read on and find out...",
     }},
    {30, {"Quick Notes"}},
    {31,
     {
         "Radiation Belts - With the exception of the \"No Radiation",
         "Belts\" powerup, there will always be two radiation belts on",
         "each side of the screen. If the ship comes into contact with",
         "these, it will deflect off the belt and take damage.",
     }},
    {32,
     {
         "Landing - As you approach the planet, your landing gear will",
         "extend and you will have to use the booster to decellerate",
         "to land gently on the planet surface. If you are going too",
         "fast when you try to land, your ship may take damage.",
     }},
    {33,
     {
         "Planets - As levels increase, the planet you must land on",
         "will change. This can be noticed by the increase in obstacle",
         "types and obstacle numbers, the increase in gravity, the",
         "change in strength of the radiation belts, the change in the",
         "type of powerups available, and the change in the planet",
         "surface.",
     }},
    {34, {"Power Descent"}},
    {35,
     {
         "Your ship will become a fast-paced destroying machine as the",
         "shield is turned on and the ship descends with a lot of",
         "power and force.",
     }},
    {36, {"Freeze Time"}},
    {37,
     {
         "All obstacles will freeze in time as your ship ploughs",
         "ahead, for a limited time only.",
     }},
    {38, {"Nuclear Blast"}},
    {39,
     {
         "The nuke powerup destroys all obstacles within viewing",
         "range of the ship.",
     }},
    {40, {"Gravity Control"}},
    {41, {"This makes you immune to the effects of black holes."}},
    {42, {"No Radiation Belts"}},
    {43,
     {
         "This causes all radioactivity in radiation belts to cease.",
         "However, the ship will still deflect.",
     }},
    {44, {"Bonus Energy"}},
    {45,
     {
         "This will give your ship added energy for more \"shield",
         "time\".",
     }},
    {46, {"Health"}},
    {47, {"Partially heals a damaged ship."}},
    {48, {"Score Multipliers"}},
    {49,
     {
         "You can either receive 2x or 3x multipliers, which will",
         "double or triple your level score, respectively.",
     }},
    {50, {"Random Powerup"}},
    {51,
     {
         "This could be any one of the above powerups, you can only",
         "find out once you pick it up.",
     }},
};

// Finds the lines by id, not by position, so the table could be reordered without harm. An unknown
// id is reported as a failure and gives an empty list, on which the callers' at(0) throws instead
// of reading past the end.
const std::vector<std::string>& LinesOf(int32_t id) {
    for (const ShownText& text : kTexts) {
        if (text.id == id) {
            return text.lines;
        }
    }
    // Static, because the function returns a reference and a local vector would be gone by the
    // time the caller used it.
    static const std::vector<std::string> kNone;
    ADD_FAILURE() << "no text " << id;
    return kNone;
}

std::string WithoutSpacesAtTheEnd(std::string line) {
    // For "keys.  " the last other character is at 4, so everything from 5 on is erased. In a line
    // of nothing but spaces the search gives npos, and npos + 1 wraps to 0, which empties the
    // whole line. An empty line stays empty.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Reads the drawn pixels back as text. The cell counts are taken from the expected text, and each
// helper reads a little beyond it, so a text that runs on is noticed as well as one that differs.
class HelpTextsTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ShowHelpPage(0);
        PointAt(5, 595);  // clear of every text
    }

    // A line of the large font from (x, y), with the cell before it and the one after.
    std::string LargeLineAt(int32_t x, int32_t y, size_t length) const {
        // Starts one cell of 16 pixels to the left and reads two more than the text has. The
        // callers expect a space at both ends, which shows that nothing is drawn directly beside
        // the text.
        return screen_text::Read(screen->Pixels(), *textFont, 16, x - 16, y,
                                 static_cast<int32_t>(length) + 2);
    }
    // A title centred on the screen: its length says where it starts.
    std::string TitleAt(int32_t y, size_t length) const {
        // Half a cell, 8 pixels, goes to the left of the centre for each character. "Spaceship"
        // has 9, so it starts at 400 - 72 = 328, and the reading starts at 312 with 11 cells.
        return LargeLineAt(400 - 8 * static_cast<int32_t>(length), y, length);
    }
    // A block of small text: `lines` lines of 60 cells from (x, y) on and one more, each
    // without the spaces at its end.
    std::vector<std::string> BlockAt(int32_t x, int32_t y, size_t lines) const {
        std::vector<std::string> shown;
        // The comparison is <= so that the row under the block is read too. For 4 lines from y =
        // 79 the rows are at 79, 95, 111, 127 and 143.
        for (size_t row = 0; row <= lines; ++row) {
            // Sixty cells of 10 pixels are read whatever the line's length, so the blank cells
            // after a short line have to be removed before it can be compared.
            shown.push_back(WithoutSpacesAtTheEnd(screen_text::Read(
                screen->Pixels(), *smallTextFont, 10, x, y + 16 * static_cast<int32_t>(row), 60)));
        }
        return shown;
    }

    void ExpectTitle(int32_t id, int32_t y) const {
        const std::string& title = LinesOf(id).at(0);
        // The spaces stand for the blank cells that LargeLineAt reads on both sides. A title one
        // character longer than expected would put a glyph where the last of them should be.
        EXPECT_EQ(TitleAt(y, title.size()), " " + title + " ") << id;
    }
    // The block's lines, and nothing in the line under them unless something else of the
    // page begins there.
    void ExpectBlock(const std::vector<std::string>& lines, int32_t x, int32_t y,
                     bool clearBelow = true) const {
        std::vector<std::string> shown = BlockAt(x, y, lines.size());
        std::vector<std::string> expected = lines;
        // Stands for the extra row that BlockAt reads, which has to be blank once its spaces are
        // removed.
        expected.push_back("");
        // The extra row is dropped from both lists together, so they keep the same length and the
        // block's own lines are still compared.
        if (!clearBelow) {
            shown.pop_back();
            expected.pop_back();
        }
        EXPECT_EQ(shown, expected);
    }
};

// What the reading below rests on: no two glyphs of a font look alike.
TEST_F(HelpTextsTest, EveryCharacterOfTheFontsReadsBackAsItself) {
    // From '!' to '~' there are 94 characters. The space is left out because a blank cell reads as
    // one and there is no glyph to compare.
    std::string all;
    for (char c = '!'; c <= '~'; ++c) {
        all += c;
    }
    // Two halves of 47, since in the large fonts 94 cells of 16 pixels would need 1504 pixels of a
    // screen 800 wide, while 47 need 752.
    const std::string halves[] = {all.substr(0, 47), all.substr(47)};
    // The cells must hold nothing but the glyphs printed next, as leftovers of an earlier drawing
    // would spoil the reading.
    ClearSurface(backBuffer);
    for (int32_t i = 0; i < 2; ++i) {
        // The two rows of a font are 30 pixels apart and the fonts 100, so that no glyph reaches
        // into the cells of another.
        PrintSmallText(0, 100 + 30 * i, halves[i].c_str());
        PrintText(0, 200 + 30 * i, halves[i].c_str());
        PrintTextB(0, 300 + 30 * i, halves[i].c_str());
    }
    // The checks come after all the printing, so a font that overwrote another's rows would show
    // up as well.
    for (int32_t i = 0; i < 2; ++i) {
        const uint16_t* shown = screen->Pixels();
        EXPECT_EQ(screen_text::Read(shown, *smallTextFont, 10, 0, 100 + 30 * i, 47), halves[i]);
        EXPECT_EQ(screen_text::Read(shown, *textFont, 16, 0, 200 + 30 * i, 47), halves[i]);
        EXPECT_EQ(screen_text::Read(shown, *textBFont, 16, 0, 300 + 30 * i, 47), halves[i]);
    }
}

TEST_F(HelpTextsTest, TheIntroductionShowsItsTitleAndTwoSections) {
    Frame();
    ExpectTitle(27, 10);
    // The section headings stand at x = 50 in the large font, to the left of their texts at 100,
    // and are not centred like the title.
    for (auto [id, y] : {std::pair{28, 44}, std::pair{30, 188}}) {
        const std::string& heading = LinesOf(id).at(0);
        EXPECT_EQ(LargeLineAt(50, y, heading.size()), " " + heading + " ") << id;
    }
    // The second section's heading begins 13 pixels under the first section's text.
    ExpectBlock(LinesOf(29), 100, 79, false);
    // The blocks are spaced so that one blank row fits between them. Text 31 has 4 lines from 224,
    // the row under it is at 224 + 64 = 288, and text 32 begins at 304. That is why these can have
    // the row below checked, unlike the first section's text.
    for (auto [id, y] : {std::pair{31, 224}, std::pair{32, 304}, std::pair{33, 384}}) {
        // Names the text's id in a failure message, which the comparison inside ExpectBlock would
        // not give.
        SCOPED_TRACE(id);
        ExpectBlock(LinesOf(id), 100, y);
    }
}

// The topics of the two pages that have them, by title id, as the page's controls choose
// them (help_screen_test.cpp), and what the page shows before one is chosen.
TEST_F(HelpTextsTest, EveryTopicShowsItsTitleAndTextOnItsPage) {
    struct Page {
        int32_t page;
        int32_t titleY, textY;
        // What the page shows in the title's place while no topic is chosen.
        std::string untitled;
        std::vector<std::string> untold;
        std::vector<int32_t> topics;
    };
    // The topics here and their descriptions, together with the introduction's texts 27 to 33,
    // take in each id of kTexts from 1 to 51. A text added to the table is drawn and read only if
    // its title is listed here or the introduction's test names it.
    const Page pages[] = {
        {1,
         340,
         378,
         "Section Two: Game Elements",
         {"Click one of the circle buttons for information on the", "corresponding game element."},
         {1, 3, 5, 7, 9, 11, 13}},
        {2,
         360,
         390,
         "Section Three: Obstacles and Powerups",
         {"Move the mouse cursor over an obstacle or powerup for its", "description."},
         {15, 17, 19, 21, 23, 25, 34, 36, 38, 40, 42, 44, 46, 48, 50}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.page);
        // Opens the page with no topic chosen, which the check of the untitled state needs, since
        // the page before ended with its last topic in menuStep.
        ShowHelpPage(page.page);
        Frame();
        EXPECT_EQ(TitleAt(page.titleY, page.untitled.size()), " " + page.untitled + " ");
        ExpectBlock(page.untold, 100, page.textY);
        for (int32_t topic : page.topics) {
            SCOPED_TRACE(topic);
            // The topic is set directly, without the button or the pointer, so only the drawing is
            // under test. Nothing shows until the frame after it.
            menuStep = topic;
            Frame();
            ExpectTitle(topic, page.titleY);
            // The description's id is the title's plus one. The blank row below also catches
            // remains of the topic before: the time indicator has 3 lines and follows the energy
            // indicator with 5, so its fourth row must have been cleared.
            ExpectBlock(LinesOf(topic + 1), 100, page.textY);
        }
    }
}

}  // namespace
