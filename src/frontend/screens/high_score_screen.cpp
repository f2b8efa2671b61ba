#include "frontend/screens/high_score_screen.h"

#include "frontend/front_end_thread.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/records.h"

namespace {

constexpr ButtonRow kButtons[] = {
    Picture("HIGHSCORESMAIN1", "HIGHSCORESMAIN2", 566, 523, kHighScoresMainMenuButton),
    Picture("HIGHSCORESNET1", nullptr, 661, 79, kInternetButton),
};

GUIPanel* background = nullptr;

}  // namespace

void BuildHighScoreScreen() {
    background = MakePanel("HIGHSCORESBG", 0, 0);
    MakeButtons(kButtons, background);
}

// The table's rows are not drawn yet.
void DrawHighScoreScreen() {
    background->Draw();
}

void OnHighScoreScreenClick(int32_t id) {
    if (id == kHighScoresMainMenuButton) {
        menuStep = 0;
        Game.screen = Screen::kMainMenu;
    } else if (id == kInternetButton) {
        netDialogShown = 1;
    }
}
