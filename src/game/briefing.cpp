#include "game/briefing.h"

#include <cstdio>
#include <mutex>

#include "audio/sound_catalogue.h"
#include "game/level_generator.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

std::array<std::unique_ptr<Sprite>, kNewPlanetPictures> newPlanetPictures;

namespace {

constexpr const char* kNewPlanetNames[kNewPlanetPictures] = {
    "NEWPLANET01", "NEWPLANET02", "NEWPLANET03", "NEWPLANET04", "NEWPLANET05"};

const char* const kStrengthWords[5] = {"very low", "low", "medium", "high", "very high"};
// The belt damage of each strength, as the custom screen sets it.
constexpr int kBeltDamages[5] = {10, 20, 35, 60, 100};
// The first level of each planet after the first.
constexpr int kPlanetStarts[4] = {6, 14, 22, 30};

const char* StrengthWord(int strength) {
    return strength >= 1 && strength <= 5 ? kStrengthWords[strength - 1] : kStrengthWords[0];
}

int RadiationStrength(int beltDamage) {
    for (int i = 0; i < 5; ++i) {
        if (kBeltDamages[i] == beltDamage) {
            return i + 1;
        }
    }
    return 1;
}

// Every line is centred on the screen in 16-pixel glyphs.
BriefingLine Centred(BriefingLine::Font font, int y, const std::string& text) {
    return {font, 400 - static_cast<int>(text.size() * 16) / 2, y, text};
}

std::string Format(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

const char* DebrisWord() {
    int debris = LevelParams.smallDebris + LevelParams.mediumDebris + LevelParams.largeDebris;
    if (debris < 200)
        return "Debris: low";
    if (debris < 400)
        return "Debris: medium";
    return "Debris: high";
}

int NextPlanetStart(int level) {
    for (int start : kPlanetStarts) {
        if (level < start) {
            return start;
        }
    }
    return level;
}

}  // namespace

void LoadNewPlanetPictures() {
    for (int i = 0; i < kNewPlanetPictures; ++i) {
        newPlanetPictures[i] =
            std::make_unique<Sprite>(800, 600, 1, 1, backBuffer, kNewPlanetNames[i], kKeyBlack);
    }
}

void FreeNewPlanetPictures() {
    newPlanetPictures = {};
}

std::vector<BriefingLine> BriefingLines() {
    using Font = BriefingLine::Font;
    const int level = Game.level;
    const bool custom = level == 0;
    std::vector<BriefingLine> lines;
    lines.push_back(Centred(Font::kTextY, 50,
                            custom ? std::string("Custom Level") : Format("Level %d", level)));
    int radiation = custom ? RadiationStrength(LevelParams.beltDamage) : PlanetOfLevel(level);
    int gravity = custom ? static_cast<int>(LevelParams.gravityLevel) : PlanetOfLevel(level);
    lines.push_back(
        Centred(Font::kText, 106, std::string("Radiation: ") + StrengthWord(radiation)));
    lines.push_back(Centred(Font::kText, 132, std::string("Gravity: ") + StrengthWord(gravity)));
    lines.push_back(Centred(Font::kText, 158, DebrisWord()));
    if (custom || level >= 6) {
        lines.push_back(
            Centred(Font::kText, 210, Format("Deadmine Fields: %d", LevelParams.deadmineFields)));
    }
    if (custom || level >= 14) {
        lines.push_back(
            Centred(Font::kText, 234, Format("Black Holes: %d", LevelParams.blackHoles)));
    }
    if (custom || level >= 22) {
        lines.push_back(
            Centred(Font::kText, 258, Format("Photon Turrets: %d", LevelParams.photonTurrets)));
    }
    if (custom || level >= 30) {
        lines.push_back(
            Centred(Font::kText, 282, Format("Supernovas: %d", LevelParams.supernovas)));
    }
    if (!custom && level < 30) {
        lines.push_back(Centred(
            Font::kText, 474, Format("Levels to next planet: %d", NextPlanetStart(level) - level)));
    }
    lines.push_back(Centred(Font::kTextY, 500, "Press any key to continue."));
    return lines;
}

void StartLoadingMusicOnce() {
    if (ShellFlags.loadingMusicOn) {
        return;
    }
    if (OggSound* music = loadingMusic) {
        music->Play(0, 0);
    }
    ShellFlags.loadingMusicOn = 1;
}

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
    PresentBackBuffer();
}

void DrawNewPlanetPicture() {
    std::lock_guard<std::mutex> screen(BackBufferLock());
    ClearSurface(backBuffer);
    if (Sprite* picture = newPlanetPictures[PlanetOfLevel(Game.level) - 1].get()) {
        picture->Draw(0, 0);
    }
    PresentBackBuffer();
}
