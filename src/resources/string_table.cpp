/*
 * Holds the help texts as a table of short lines and joins the lines of one id into a single
 * string on request. LoadString scans the table in order and pads between lines, so that cutting
 * its result every kHelpLineLength characters gives back the table's lines. That depends on no
 * line being longer than the limit, which EveryLineFits checks while the program is compiled. The
 * table is constant, so calls share no changing state.
 */
#include "resources/string_table.h"

#include <string_view>

namespace {

// One line of a text as the page shows it; the lines of a text follow each other.
struct StringLine {
    // The same for all lines of one text; a heading and the text under it have ids of their own.
    int32_t id;
    const char* text;
};

// Order matters within an id: LoadString joins entries as they come, so a line moved up here moves
// up on the page. Headings and texts do not alternate throughout: 1 is a heading and 2 its text,
// but 31, 32 and 33 all follow heading 30. Spaces inside a line are kept and count towards its 60
// characters.
constexpr StringLine kStringLines[] = {
    {1, "Spaceship"},
    {2, "Your spaceship is player-controlled, and can move left or"},
    {2, "right across the screen, as well as descending downwards or"},
    {2, "boosting upwards. These can be controlled using the movement"},
    {2, "keys."},
    {3, "Score"},
    {4, "The score will be calculated at the end of each level, and"},
    {4, "added on to your total score.  Your score will take into"},
    {4, "account the level number, damage taken during the level, and"},
    {4, "time taken to complete the level."},
    {5, "Lives"},
    {6, "These are the lives you have left.  Each time your ship"},
    {6, "is destroyed, you lose one life.  When you run out of"},
    {6, "lives, you will be returned to the menu screen and you may"},
    {6, "also be added to the High Scores list if you have achieved a"},
    {6, "high score.  Also, all lives are regenerated every ten"},
    {6, "levels."},
    {7, "Damage Indicator"},
    {8, "The Damage Indicator shows you how much the spaceship is"},
    {8, "damaged.  Green ship annotations represent fully-functional"},
    {8, "ship parts, yellow and red annotations indicate damage. When"},
    {8, "all the annotations are red, the ship will be destroyed. If"},
    {8, "you have any lives left after this, you will start the"},
    {8, "current mission again with one life less."},
    {9, "Energy Indicator"},
    {10, "The Energy Indicator shows you how much energy the ship has"},
    {10, "left.  Your energy, used by the shield, will decrease"},
    {10, "rapidly during   use, and will replenish slowly when not in"},
    {10, "use.  The shield protects the ship from damage against most"},
    {10, "obstacles."},
    {11, "Time Indicator"},
    {12, "The Time Indicator shows you the time (in seconds) since the"},
    {12, "beginning of the level.  Time is used in the score"},
    {12, "calculation at the end of a level."},
    {13, "Altimeter"},
    {14, "The Altimeter shows you how far down the level you have"},
    {14, "progressed since the beginning of the level."},
    {15, "Space Debris and Storms"},
    {16, "Rocks and debris that litter space which your ship must"},
    {16, "dodge. Space storms are clusters of debris being wildy"},
    {16, "thrown around. Try and stay clear of space storms. The"},
    {16, "amount of damage taken depends on the size of the piece of"},
    {16, "debris."},
    {17, "Meteors"},
    {18, "These hot rocks shoot downwards towards the planet surface,"},
    {18, "and are characterized by their long tails that follow, which"},
    {18, "actually do no damage to the ship. Damage is taken if the"},
    {18, "meteor rock collides with the ship."},
    {19, "Black Holes"},
    {20, "Black holes are one of the more mysterious elements of"},
    {20, "space. They have a strong gravitational pull and suck in"},
    {20, "light faster than it can escape. A spaceship being sucked"},
    {20, "into a black hole will almost certainly be spaghettified"},
    {20, "instantly."},
    {21, "Photon Turrets"},
    {22, "Photon turrets lock on to a ship's coordinates and fire"},
    {22, "photon pulses in quick succession at the ship. Do not get"},
    {22, "caught in its line of fire for too long."},
    {23, "Deadmines"},
    {24, "Unexploded minefields today still litter space, and can make"},
    {24, "a real challenge to negotiate. The interesting thing about"},
    {24, "these is the way in which the ship reacts to an explosion of"},
    {24, "just one mine. Think pinball..."},
    {25, "Supernovas"},
    {26, "Said to be one of the most lethal dangers in space travel,"},
    {26, "supernovas do not do any immediate damage to the ship, but"},
    {26, "when they explode a shockwave causes debris and spaceships"},
    {26, "alike to be flung to the far corners of the galaxy."},
    {27, "Tarsolan! Help"},
    {28, "Introduction"},
    {29, "Tarsolan is an arcade-action game unlike any you've"},
    {29, "seen before! Your goal seems simple: you must land your"},
    {29, "spaceship on the planet below, but you've got to get there"},
    {29, "first! In your path are many obstacles that must be"},
    {29, "overcome, and a lot of space to fall through. Sound"},
    {29, "simple? Read on and find out..."},
    {30, "Quick Notes"},
    {31, "Radiation Belts - With the exception of the \"No Radiation"},
    {31, "Belts\" powerup, there will always be two radiation belts on"},
    {31, "each side of the screen. If the ship comes into contact with"},
    {31, "these, it will deflect off the belt and take damage."},
    {32, "Landing - As you approach the planet, your landing gear will"},
    {32, "extend and you will have to use the booster to decellerate"},
    {32, "to land gently on the planet surface. If you are going too"},
    {32, "fast when you try to land, your ship may take damage."},
    {33, "Planets - As levels increase, the planet you must land on"},
    {33, "will change. This can be noticed by the increase in obstacle"},
    {33, "types and obstacle numbers, the increase in gravity, the"},
    {33, "change in strength of the radiation belts, the change in the"},
    {33, "type of powerups available, and the change in the planet"},
    {33, "surface."},
    {34, "Power Descent"},
    {35, "Your ship will become a fast-paced destroying machine as the"},
    {35, "shield is turned on and the ship descends with a lot of"},
    {35, "power and force."},
    {36, "Freeze Time"},
    {37, "All obstacles will freeze in time as your ship ploughs"},
    {37, "ahead, for a limited time only."},
    {38, "Nuclear Blast"},
    {39, "The nuke powerup destroys all obstacles within viewing"},
    {39, "range of the ship."},
    {40, "Gravity Control"},
    {41, "This makes you immune to the effects of black holes."},
    {42, "No Radiation Belts"},
    {43, "This causes all radioactivity in radiation belts to cease."},
    {43, "However, the ship will still deflect."},
    {44, "Bonus Energy"},
    {45, "This will give your ship added energy for more \"shield"},
    {45, "time\"."},
    {46, "Health"},
    {47, "Partially heals a damaged ship."},
    {48, "Score Multipliers"},
    {49, "You can either receive 2x or 3x multipliers, which will"},
    {49, "double or triple your level score, respectively."},
    {50, "Random Powerup"},
    {51, "This could be any one of the above powerups, you can only"},
    {51, "find out once you pick it up."},
};

// Evaluated at compile time over the whole table. The length leaves out the terminating null, and
// an escaped quote counts as the one character it becomes.
constexpr bool EveryLineFits() {
    for (const StringLine& line : kStringLines) {
        // A line of exactly 60 passes, such as "will change. This can be noticed by the increase
        // in obstacle" in id 33. It gets no padding, so "types" follows it directly in the joined
        // string and only the cut at 60 separates the two words.
        if (std::string_view(line.text).size() > kHelpLineLength) {
            return false;
        }
    }
    return true;
}
// Stops the build before LoadString can meet such a line. Its resize also shortens: after a first
// line of 63 characters, the next match would cut three of them off.
static_assert(EveryLineFits(), "a line longer than a page's would run into the next");

}  // namespace

// Id 2 shows the result: it has four lines, the first 57 characters long and filled up with three
// spaces, and comes out as 3 * 60 + 5 = 185 characters, ending in the unpadded "keys."
std::string LoadString(int32_t id) {
    std::string text;
    // Counts the matching lines so far, not the table entries passed; times 60 it is the offset at
    // which the next line has to start.
    size_t lines = 0;
    // Reads on to the end of the table after a match, so the lines of an id are found even if they
    // are not adjacent.
    for (const StringLine& line : kStringLines) {
        if (line.id != id) {
            continue;
        }
        // The lines before this one fill their screen lines up to the end.
        text.resize(lines * kHelpLineLength, ' ');
        // For the first match the resize was to 0 * 60 and added nothing, so a text of one line,
        // such as id 1, comes back just as it stands. Padding is added only ahead of a further
        // match, which is why the last line has none.
        text += line.text;
        ++lines;
    }
    return text;
}
