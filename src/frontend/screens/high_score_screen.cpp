#include "frontend/screens/high_score_screen.h"

#include <cstdio>
#include <cstring>

#include "frontend/front_end_thread.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/flow.h"
#include "game/records.h"
#include "persist/high_scores.h"
#include "render/fonts.h"

namespace {

constexpr ButtonRow kButtons[] = {
    Picture("HIGHSCORESMAIN1", "HIGHSCORESMAIN2", 566, 523, kHighScoresMainMenuButton),
    Picture("HIGHSCORESNET1", nullptr, 661, 79, kInternetButton),
};

GUIPanel* background = nullptr;

// The columns: the rank and the name from their left edges, the level and the score
// right-aligned to end at theirs. Rank 1's row is at y 147, each next one 24 lower.
constexpr int32_t kRankX = 328;
constexpr int32_t kNameX = 376;
constexpr int32_t kLevelEndX = 643;
constexpr int32_t kScoreEndX = 759;
constexpr int32_t kCharacterWidth = 16;

// The name of a record that holds none: its row stays empty.
constexpr const char* kNoName = "n";

void PrintRightAligned(int32_t endX, int32_t y, int32_t value) {
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    PrintTextB(endX - kCharacterWidth * static_cast<int32_t>(std::strlen(text)), y, text);
}

void DrawRow(int32_t rank, const HighScoreEntry& entry) {
    // Up to 10 characters; the field's last two bytes are never shown.
    char name[kHighScoreNameLength + 1] = {};
    std::memcpy(name, entry.name, kHighScoreNameLength);
    if (std::strcmp(name, kNoName) == 0) {
        return;
    }
    const int32_t y = 123 + 24 * rank;
    char number[16];
    std::snprintf(number, sizeof number, "%d.", rank);
    PrintTextB(kRankX, y, number);
    PrintTextB(kNameX, y, name);
    PrintRightAligned(kLevelEndX, y, entry.level);
    PrintRightAligned(kScoreEndX, y, entry.score);
}

}  // namespace

void BuildHighScoreScreen() {
    background = MakePanel("HIGHSCORESBG", 0, 0);
    MakeButtons(kButtons, background);
}

// The table in rank order, whatever order its records are kept in: a rank no record holds
// leaves its row empty, and so does a record named "n".
void DrawHighScoreScreen() {
    background->Draw();
    PrintTextB(kRankX, 122, "#  Name");
    PrintTextB(566, 122, "Level  Score");
    for (int32_t rank = 1; rank <= kHighScoreEntries; ++rank) {
        for (const HighScoreEntry& entry : highScores) {
            if (entry.rank == rank) {
                DrawRow(rank, entry);
            }
        }
    }
}

void OnHighScoreScreenClick(int32_t id) {
    if (id == kHighScoresMainMenuButton) {
        menuStep = 0;
        ShowScreen(Screen::kMainMenu);
    } else if (id == kInternetButton) {
        OpenDialog(Dialog::kInternet, Screen::kHighScores);
    }
}
