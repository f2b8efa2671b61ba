/*
 * Builds the result screen as a list of placed text lines, draws it, and runs the game-over
 * picture up to the high-score table. ResultScreenLines works the lines out afresh from the
 * records on each call; ResultMultiplierSprite calls it too, to find where the score line ends.
 * StartGameOver has to run before UpdateGameOver, because it sets the tick from which the
 * picture's time is counted. Both screens are presented through the same frame pacer.
 */
#include "game/results.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/flow.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "game/ship_landing.h"
#include "game/tick_time.h"
#include "game/view.h"
#include "persist/high_scores.h"
#include "persist/options_file.h"
#include "platform/sound_device.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"

namespace {

// The result screen and the game-over picture are drawn on every tick and presented at the
// display's refresh.
platform::FramePacer presents;

// Pixels per character, used for centring, so they have to match the fonts' spacing.
constexpr int32_t kLargeAdvance = 16;
constexpr int32_t kSmallAdvance = 10;
constexpr size_t kLineBytes = 64;
constexpr int32_t kMultiplierShift = 53;  // the score line moves left of the picture
constexpr int32_t kMultiplierY = 200;
constexpr int32_t kMultiplierWidth = 48;
// The rows of the result screen's lines: a career level's, and a custom level's where
// they differ.
constexpr int32_t kTitleY = 50;
constexpr int32_t kLevelScoreY = 106;
constexpr int32_t kHullY = 132;
constexpr int32_t kTimeBonusY = 158;
constexpr int32_t kScoreLineY = 210;
constexpr int32_t kOldTotalY = 262;
constexpr int32_t kNewTotalY = 288;
constexpr int32_t kOptionsY = 324;
constexpr int32_t kCustomHullY = 106;
constexpr int32_t kCustomTimeBonusY = 132;
constexpr int32_t kCustomTotalY = 262;
constexpr int32_t kCustomOptionsY = 298;
constexpr int32_t kOptionLineStep = 14;  // the two option lines, one under the other
constexpr int32_t kPressAnyKeyY = 500;

// The format must take exactly one int32_t. Text beyond 63 characters is cut off, not written past
// the buffer.
std::string Format(const char* format, int32_t value) {
    char text[kLineBytes];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Half the text's width is taken off the screen's centre: "Mission Success!" has 16 characters, so
// 16 * 16 / 2 = 128 and x is 400 - 128 = 272. The size is read before the text is moved into the
// line.
ResultLine Centred(ResultLine::Font font, int32_t y, std::string text) {
    int32_t advance = font == ResultLine::kSmallText ? kSmallAdvance : kLargeAdvance;
    int32_t x = kScreenCentreX - static_cast<int32_t>(text.size()) * advance / 2;
    return {font, x, y, std::move(text)};
}

// The hull as a percentage on the screen: never below 0, whatever the hull took.
std::string HullLine() {
    return Format("Hull Strength: %d%%", std::max<int32_t>(Ship.hull, 0));
}

// The time bonus as the level counted it, after the two options' factors.
int32_t ShownTimeBonus() {
    // Each factor is applied to the result of the one before, and each cast drops the fraction, so
    // the order can change the last point.
    int32_t bonus = LevelTimeBonus();
    if (!Options.shieldBounce) {
        bonus = static_cast<int32_t>(bonus * kPassThroughFactor);
    }
    if (!Options.altimeter) {
        bonus = static_cast<int32_t>(bonus * kNoAltimeterFactor);
    }
    return bonus;
}

// Shows the level's score before the multiplier: a gain of 3000 at a multiplier of 3 reads 1000.
// The multiplier must not be 0, as it divides here.
ResultLine ScoreLine(const char* format) {
    int32_t multiplier = LevelState.scoreMultiplier;
    int32_t levelScore = (Game.score - LevelState.startScore) / multiplier;
    ResultLine line = Centred(ResultLine::kText, kScoreLineY, Format(format, levelScore));
    // The same condition as in ResultMultiplierSprite: the line makes room only when there is a
    // picture to show.
    if (multiplier == 2 || multiplier == 3) {
        line.x -= kMultiplierShift;
    }
    return line;
}

// Each line keeps its own row, so with only the altimeter off its line still stands
// kOptionLineStep below passThroughY.
void AddOptionLines(std::vector<ResultLine>* lines, int32_t passThroughY) {
    if (!Options.shieldBounce) {
        lines->push_back(
            Centred(ResultLine::kSmallText, passThroughY, "-20% - Pass Through shield on"));
    }
    if (!Options.altimeter) {
        lines->push_back(
            Centred(ResultLine::kSmallText, passThroughY + kOptionLineStep, "+5% - Altimeter off"));
    }
}

void DrawLine(const ResultLine& line) {
    switch (line.font) {
        case ResultLine::kText:
            PrintText(line.x, line.y, line.text.c_str());
            break;
        case ResultLine::kTextY:
            PrintTextY(line.x, line.y, line.text.c_str());
            break;
        case ResultLine::kSmallText:
            PrintSmallText(line.x, line.y, line.text.c_str());
            break;
    }
}

// Whether the table holds this result now: it entered, or stood there already.
bool InHighScoreTable(const char* name, int32_t score, int32_t level) {
    for (const HighScoreEntry& entry : highScores) {
        // Name, score and level must all match; names are compared over no more than
        // kHighScoreNameLength characters.
        if (entry.score == score && entry.level == level &&
            std::strncmp(entry.name, name, kHighScoreNameLength) == 0) {
            return true;
        }
    }
    return false;
}

bool AnyCheatUsed() {
    return Cheats.noDamage || Cheats.allPowerups || Cheats.altSprites;
}

}  // namespace

std::vector<ResultLine> ResultScreenLines() {
    std::vector<ResultLine> lines;
    lines.push_back(Centred(ResultLine::kTextY, kTitleY, "Mission Success!"));
    if (ShellFlags.customActive) {
        lines.push_back(Centred(ResultLine::kText, kCustomHullY, HullLine()));
        lines.push_back(Centred(ResultLine::kText, kCustomTimeBonusY,
                                Format("Time Bonus: %d", ShownTimeBonus())));
        lines.push_back(ScoreLine("Score: %d"));
        // A custom level has no earlier total, so its total is what the level gained, multiplier
        // included.
        lines.push_back(Centred(ResultLine::kText, kCustomTotalY,
                                Format("Total Score: %d", Game.score - LevelState.startScore)));
        AddOptionLines(&lines, kCustomOptionsY);
    } else {
        // The points for the levels before this one: none on level 1, twice kPointsPerLevel on
        // level 3.
        lines.push_back(
            Centred(ResultLine::kText, kLevelScoreY,
                    Format("Level Score: %d", kPointsPerLevel * Game.level - kPointsPerLevel)));
        lines.push_back(Centred(ResultLine::kText, kHullY, HullLine()));
        lines.push_back(
            Centred(ResultLine::kText, kTimeBonusY, Format("Time Bonus: %d", ShownTimeBonus())));
        lines.push_back(ScoreLine("Score for this level: %d"));
        lines.push_back(Centred(ResultLine::kText, kOldTotalY,
                                Format("Old Total Score: %d", LevelState.startScore)));
        lines.push_back(
            Centred(ResultLine::kText, kNewTotalY, Format("New Total Score: %d", Game.score)));
        AddOptionLines(&lines, kOptionsY);
    }
    lines.push_back(Centred(ResultLine::kTextY, kPressAnyKeyY, "Press any key to continue."));
    return lines;
}

Sprite* ResultMultiplierSprite(int32_t* x, int32_t* y) {
    int32_t multiplier = LevelState.scoreMultiplier;
    // Without a picture x and y are left as the caller set them.
    if (multiplier != 2 && multiplier != 3) {
        return nullptr;
    }
    // Just right of the score line, whose centred place is 400 - 8 * length.
    std::vector<ResultLine> lines = ResultScreenLines();
    // The score line is found by its row, so no other line may use kScoreLineY. For "Score: 1000",
    // 11 characters, the shifted line runs from 400 - 88 - 53 = 259 to 435, and the picture starts
    // at 400 + 88 - 48 = 440, five pixels further right.
    for (const ResultLine& line : lines) {
        if (line.y == kScoreLineY) {
            *x = kScreenCentreX + kLargeAdvance / 2 * static_cast<int32_t>(line.text.size()) -
                 kMultiplierWidth;
        }
    }
    *y = kMultiplierY;
    return multiplier == 2 ? powerupX2Sprite.get() : powerupX3Sprite.get();
}

void DrawResultScreen() {
    // The whole screen is redrawn each time: cleared, then the lines, then the picture, and
    // presented last.
    ClearSurface(backBuffer);
    for (const ResultLine& line : ResultScreenLines()) {
        DrawLine(line);
    }
    int32_t x = 0;
    int32_t y = 0;
    if (Sprite* picture = ResultMultiplierSprite(&x, &y)) {
        picture->Draw(x, y);
    }
    PresentBackBufferAtRefresh(&presents, TickNow());
}

void StartGameOver() {
    ShowScreen(Screen::kGameOver);
    OggSound* music = new OggSound(kGameOverMusicFile, directSound, 1);
    music->SetLooping(0);
    music->Play(0, 0);
    // With music switched off the piece still plays, at the lowest volume.
    if (!Options.music) {
        music->SetVolume(platform::kVolumeMin);
    }
    gameOverMusic.Reset(music);  // never two at once, and none left behind
    // UpdateGameOver counts kGameOverMs from here.
    LevelState.gameOverTick = TickNow();
}

void DrawGameOver() {
    ClearSurface(backBuffer);
    // Without the sprite the cleared screen is still presented.
    if (gameOverSprite != nullptr) {
        gameOverSprite->Draw(0, 0);
    }
    PresentBackBufferAtRefresh(&presents, TickNow());
}

void UpdateGameOver() {
    DrawGameOver();
    // Until the time is up each tick only draws; at 11999 ms it returns, at 12000 it goes on.
    if (TickNow() - LevelState.gameOverTick < kGameOverMs) {
        return;
    }
    // After a cheat neither the table nor the recording hears of the score, so the replay is not
    // marked as a high score.
    if (!AnyCheatUsed()) {
        AddHighScore(Game.playerName, Game.score, Game.level);
        // The table is searched after the entry was offered, so the recording learns whether the
        // result really stands there. This has to come before the game thread's end is recorded,
        // when the file gets its name.
        RecordHighScore(InHighScoreTable(Game.playerName, Game.score, Game.level));
    }
    EndCareer();
    StartTitleMusic();
}
