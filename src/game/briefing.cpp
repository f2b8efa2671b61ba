/*
 * Turns the level's number and parameters into lines of text and draws them, or a planet's
 * picture, on the shared back buffer. BriefingLines only computes; DrawBriefing calls it afresh
 * for each frame, so the text follows the parameters as they stand. Both drawing functions hold
 * the back buffer's lock from clearing to presenting, and share one pacer. The music is kept from
 * restarting at each frame by a flag in ShellFlags.
 */
#include "game/briefing.h"

#include <cstdio>
#include <mutex>

#include "audio/sound_catalogue.h"
#include "game/level_generator.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/view.h"
#include "platform/clock.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

std::array<std::unique_ptr<Sprite>, kNewPlanetPictures> newPlanetPictures;

namespace {

// The picture and the briefing are drawn at each of the main loop's wakes and presented at
// the display's refresh.
platform::FramePacer presents;

// The order matters: entry i is the picture of planet i + 1.
constexpr const char* kNewPlanetNames[kNewPlanetPictures] = {
    "NEWPLANET01", "NEWPLANET02", "NEWPLANET03", "NEWPLANET04", "NEWPLANET05"};

constexpr int kStrengths = 5;
const char* const kStrengthWords[kStrengths] = {"very low", "low", "medium", "high", "very high"};
// The belt damage of each strength, as the custom screen sets it.
constexpr int kBeltDamages[kStrengths] = {10, 20, 35, 60, 100};
// Fewer debris than these make "low" and "medium" debris.
constexpr int kMediumDebrisFrom = 200;
constexpr int kHighDebrisFrom = 400;
constexpr int kGlyphAdvance = 16;  // the "TEXT" and "TEXTY" fonts
constexpr size_t kLineBytes = 64;
// The rows of the briefing's lines.
constexpr int kTitleY = 50;
constexpr int kRadiationY = 106;
constexpr int kGravityY = 132;
constexpr int kDebrisY = 158;
constexpr int kDeadminesY = 210;
constexpr int kBlackHolesY = 234;
constexpr int kTurretsY = 258;
constexpr int kSupernovasY = 282;
constexpr int kNextPlanetY = 474;
constexpr int kPressAnyKeyY = 500;

// Strengths count from 1: 4 gives entry 3, "high". A number outside 1 to 5 falls back to "very
// low".
const char* StrengthWord(int strength) {
    return strength >= 1 && strength <= kStrengths ? kStrengthWords[strength - 1]
                                                   : kStrengthWords[0];
}

// Only an exact match counts: 35 is entry 2 and gives 3, "medium", while 36 matches nothing and
// gives 1.
int RadiationStrength(int beltDamage) {
    for (int i = 0; i < kStrengths; ++i) {
        if (kBeltDamages[i] == beltDamage) {
            return i + 1;
        }
    }
    return 1;
}

// Every line is centred on the screen in 16-pixel glyphs.
BriefingLine Centred(BriefingLine::Font font, int y, const std::string& text) {
    // "Level 7" has 7 glyphs, 112 pixels, so it starts 56 pixels left of the centre. The width
    // becomes an int before the subtraction, so a text wider than the screen gets a negative x.
    return {font, kScreenCentreX - static_cast<int>(text.size() * kGlyphAdvance) / 2, y, text};
}

// The format must take exactly one int. snprintf cuts a longer result to 63 characters and the
// closing zero.
std::string Format(const char* format, int value) {
    char text[kLineBytes];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// All three sizes count alike: a total of 199 is low, 200 and 399 are medium, 400 is high.
const char* DebrisWord() {
    int debris = LevelParams.smallDebris + LevelParams.mediumDebris + LevelParams.largeDebris;
    if (debris < kMediumDebrisFrom)
        return "Debris: low";
    if (debris < kHighDebrisFrom)
        return "Debris: medium";
    return "Debris: high";
}

// Gives the first start above the level, so the table must ascend. The test is strict: level 6,
// itself a start, gives 14. Past the last start the level itself comes back, a distance of 0.
int NextPlanetStart(int level) {
    for (int start : kPlanetStartLevels) {
        if (level < start) {
            return start;
        }
    }
    return level;
}

}  // namespace

void LoadNewPlanetPictures() {
    for (int i = 0; i < kNewPlanetPictures; ++i) {
        newPlanetPictures[i] = std::make_unique<Sprite>(kScreenWidth, kScreenHeight, 1, 1,
                                                        backBuffer, kNewPlanetNames[i], kKeyBlack);
    }
}

void FreeNewPlanetPictures() {
    // Assigning an empty array destroys the sprites and leaves null pointers, which
    // DrawNewPlanetPicture skips.
    newPlanetPictures = {};
}

std::vector<BriefingLine> BriefingLines() {
    using Font = BriefingLine::Font;
    const int level = Game.level;
    // Level 0 stands for the custom level; career levels count from 1.
    const bool custom = level == 0;
    std::vector<BriefingLine> lines;
    lines.push_back(Centred(Font::kTextY, kTitleY,
                            custom ? std::string("Custom Level") : Format("Level %d", level)));
    // In a career level the planet's number serves directly as both strengths: level 14 begins
    // planet 3, so both read "medium". A custom level has them set apart from each other.
    int radiation = custom ? RadiationStrength(LevelParams.beltDamage) : PlanetOfLevel(level);
    int gravity = custom ? static_cast<int>(LevelParams.gravityLevel) : PlanetOfLevel(level);
    lines.push_back(
        Centred(Font::kText, kRadiationY, std::string("Radiation: ") + StrengthWord(radiation)));
    lines.push_back(
        Centred(Font::kText, kGravityY, std::string("Gravity: ") + StrengthWord(gravity)));
    lines.push_back(Centred(Font::kText, kDebrisY, DebrisWord()));
    // From here each kind of obstacle is listed only from its planet on, but always for a custom
    // level. The rows are fixed, so a line left out leaves its row empty.
    if (custom || level >= PlanetStart(2)) {
        lines.push_back(Centred(Font::kText, kDeadminesY,
                                Format("Deadmine Fields: %d", LevelParams.deadmineFields)));
    }
    if (custom || level >= PlanetStart(3)) {
        lines.push_back(
            Centred(Font::kText, kBlackHolesY, Format("Black Holes: %d", LevelParams.blackHoles)));
    }
    if (custom || level >= PlanetStart(4)) {
        lines.push_back(Centred(Font::kText, kTurretsY,
                                Format("Photon Turrets: %d", LevelParams.photonTurrets)));
    }
    if (custom || level >= PlanetStart(5)) {
        lines.push_back(
            Centred(Font::kText, kSupernovasY, Format("Supernovas: %d", LevelParams.supernovas)));
    }
    // The last planet has no next one, so the countdown is left out there. On level 9 it reads 14
    // - 9 = 5.
    if (!custom && level < PlanetStart(kPlanets)) {
        lines.push_back(
            Centred(Font::kText, kNextPlanetY,
                    Format("Levels to next planet: %d", NextPlanetStart(level) - level)));
    }
    lines.push_back(Centred(Font::kTextY, kPressAnyKeyY, "Press any key to continue."));
    return lines;
}

void StartLoadingMusicOnce() {
    if (ShellFlags.loadingMusicOn) {
        return;
    }
    if (OggSound* music = loadingMusic) {
        music->Play(0, 0);
    }
    // Set even when there is no music to play, so later frames return at once.
    ShellFlags.loadingMusicOn = 1;
}

// Leaves loadingMusicOn as it is: StartLoadingMusicOnce plays the music again only after that flag
// has been cleared.
void StopLoadingMusic() {
    if (OggSound* music = loadingMusic) {
        music->Stop();
    }
}

void DrawBriefing() {
    StartLoadingMusicOnce();
    std::lock_guard<std::mutex> screen(BackBufferLock());
    ClearSurface(backBuffer);
    for (const BriefingLine& line : BriefingLines()) {
        if (line.font == BriefingLine::Font::kTextY) {
            PrintTextY(line.x, line.y, line.text.c_str());
        } else {
            PrintText(line.x, line.y, line.text.c_str());
        }
    }
    PresentBackBufferAtRefresh(&presents, platform::GetTickCount());
}

void DrawNewPlanetPicture() {
    std::lock_guard<std::mutex> screen(BackBufferLock());
    ClearSurface(backBuffer);
    // Planets count from 1, the array from 0. The index is not checked, so the planet must lie
    // within kNewPlanetPictures. Without a picture the cleared screen is presented.
    if (Sprite* picture = newPlanetPictures[PlanetOfLevel(Game.level) - 1].get()) {
        picture->Draw(0, 0);
    }
    PresentBackBufferAtRefresh(&presents, platform::GetTickCount());
}
