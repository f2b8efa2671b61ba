#include "frontend/screens/help_screen.h"

#include <algorithm>
#include <cstring>

#include "frontend/front_end_thread.h"
#include "frontend/screens/key_capture.h"
#include "frontend/screens/options_page.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/flow.h"
#include "game/records.h"
#include "render/fonts.h"
#include "resources/string_table.h"

std::vector<std::string> helpStrings;

namespace {

constexpr ButtonRow kPageButtons[] = {
    Push(562, 560, kNextPageButton, "Next Page", 31, 6),
    Push(88, 560, kPreviousPageButton, "Previous Page", 11, 6),
    Push(246, 560, kHelpMainMenuButton, "Main Menu", 31, 6),
    Push(404, 560, kOptionsButton, "Options", 41, 6),
};

constexpr ButtonRow kTopicButtons[] = {
    Circle(687, 22, 17, "1", 8, 6),  Circle(687, 68, 18, "2", 8, 6),
    Circle(687, 114, 19, "3", 8, 6), Circle(687, 160, 20, "4", 8, 6),
    Circle(687, 206, 21, "5", 8, 6), Circle(687, 252, 22, "6", 8, 6),
    Circle(687, 298, 23, "7", 9, 6),
};
// The topic each button shows.
constexpr int32_t kTopicOfButton[] = {1, 3, 5, 7, 9, 11, 13};

// The obstacles and powerups; a picture's three states are one sprite, so it reports the
// pointer on it every frame.
constexpr ButtonRow kHelpObjects[] = {
    Picture("HELPLD", nullptr, 400, 215, 24),
    Picture("HELPMD", nullptr, 285, 200, 25),
    Picture("HELPSD", nullptr, 350, 160, 26),
    Picture("HELPM", nullptr, 520, 10, 27),
    Picture("HELPBH", nullptr, 580, 100, 28),
    Picture("HELPPT", nullptr, 210, 50, 29),
    Picture("DEADMINE", nullptr, 400, 50, 30),
    Picture("NOVASTILL", nullptr, 85, 190, 31),
    Picture("POWERUP_DOWN", nullptr, 135, 307, 32),
    Picture("POWERUP_TIME", nullptr, 189, 307, 33),
    Picture("POWERUP_NUKE", nullptr, 243, 307, 34),
    Picture("POWERUP_GRAVITY", nullptr, 297, 307, 35),
    Picture("POWERUP_RAD", nullptr, 351, 307, 36),
    Picture("POWERUP_ENERGY", nullptr, 405, 307, 37),
    Picture("POWERUP_HEALTH", nullptr, 459, 307, 38),
    Picture("POWERUP_X2", nullptr, 513, 307, 39),
    Picture("POWERUP_X3", nullptr, 567, 307, 40),
    Picture("POWERUP_RAND", nullptr, 621, 307, 41),
};
// The topic each picture shows: the three debris one, the two score multipliers one.
constexpr int32_t kTopicOfObject[] = {15, 15, 15, 17, 19, 21, 23, 25, 34,
                                      36, 38, 40, 42, 44, 46, 48, 48, 50};

GUIPanel* helpPanel = nullptr;

// Where a page with topics shows the topic's title (centred) and text, and what it shows
// while no topic is chosen.
struct TopicPlace {
    int32_t titleY;
    int32_t textX;
    int32_t textY;
    const char* untitled;
    const char* untold;  // laid out in lines of 60 characters, as the help texts are
};
constexpr TopicPlace kGameElementsTopic = {
    340, 100, 378, "Section Two: Game Elements",
    "Click one of the circle buttons for information on the      corresponding game element."};
constexpr TopicPlace kObstaclesTopic = {
    360, 100, 390, "Section Three: Obstacles and Powerups",
    "Move the mouse cursor over an obstacle or powerup for its   description."};

// The help text of a string id; empty for an id the table does not hold.
const char* HelpString(int32_t id) {
    if (id < kFirstStringId || id > static_cast<int32_t>(helpStrings.size())) {
        return "";
    }
    return helpStrings[id - 1].c_str();
}

// A text cut every 60 characters without regard to words, one line of the small font
// every 16 pixels.
void PrintTextBlock(int32_t x, int32_t y, const char* text) {
    char line[kHelpLineLength + 1];
    const size_t length = std::strlen(text);
    for (size_t start = 0; start < length; start += kHelpLineLength, y += 16) {
        const size_t count = std::min(kHelpLineLength, length - start);
        std::memcpy(line, text + start, count);
        line[count] = '\0';
        PrintSmallText(x, y, line);
    }
}

// The topic chosen (menuStep: its title's id, the text's the next), or the page's hint.
void DrawTopic(const TopicPlace& place) {
    const int32_t topic = menuStep;
    if (topic == 0) {
        PrintTextCentred(place.titleY, place.untitled);
        PrintTextBlock(place.textX, place.textY, place.untold);
    } else {
        PrintTextCentred(place.titleY, HelpString(topic));
        PrintTextBlock(place.textX, place.textY, HelpString(topic + 1));
    }
}

// The introduction: the screen's title, then two sections, each a heading over its texts.
void DrawIntroduction() {
    PrintTextCentred(10, HelpString(27));
    PrintText(50, 44, HelpString(28));
    PrintTextBlock(100, 79, HelpString(29));
    PrintText(50, 188, HelpString(30));
    PrintTextBlock(100, 224, HelpString(31));
    PrintTextBlock(100, 304, HelpString(32));
    PrintTextBlock(100, 384, HelpString(33));
}

// "Next Page" up to the last page but one, "Previous Page" from the second on.
void DrawPageButtons(int32_t page) {
    if (page < kOptionsPage) {
        ButtonById(kNextPageButton)->Draw();
    }
    if (page > 0) {
        ButtonById(kPreviousPageButton)->Draw();
    }
    ButtonById(kHelpMainMenuButton)->Draw();
    ButtonById(kOptionsButton)->Draw();
}

}  // namespace

void LoadHelpStrings() {
    helpStrings.clear();
    for (int32_t id = kFirstStringId; id <= kLastStringId; ++id) {
        helpStrings.push_back(LoadString(id));
    }
}

void FreeHelpStrings() {
    helpStrings.clear();
}

void BuildHelpScreen() {
    helpPanel = MakePanel("HELPSCREEN", 200, 20);
    MakeButtons(kPageButtons);
    MakeButtons(kTopicButtons);
    for (const ButtonRow& row : kHelpObjects) {
        MakeButton(row);
    }
}

// Only the second page has a background picture; the others show on black. Drawing the
// third page's pictures is what finds the one under the pointer: it reports itself, and
// its topic is shown from the same frame on.
void DrawHelpScreen() {
    const int32_t page = helpPage;
    if (page == 1) {
        helpPanel->Draw();
    }
    DrawPageButtons(page);
    if (page == 0) {
        DrawIntroduction();
    } else if (page == 1) {
        DrawButtons(kTopicButtons);
        DrawTopic(kGameElementsTopic);
    } else if (page == 2) {
        DrawButtons(kHelpObjects);
        DrawTopic(kObstaclesTopic);
    } else if (page == kOptionsPage) {
        DrawOptionsPage();
    }
}

void OnHelpPageButtonClick(int32_t id) {
    if (id == kOptionsButton && helpPage == kOptionsPage) {
        return;  // already there: only the press's click sound
    }
    menuStep = 0;
    // Leaving the options page (or a page before it, where nothing waits), a key button left
    // waiting for a key waits no more.
    switch (id) {
        case kNextPageButton:
            if (++helpPage == kOptionsPage) {
                OpenOptionsPage();
            }
            break;
        case kPreviousPageButton:
            CancelKeyCapture();
            --helpPage;
            break;
        case kHelpMainMenuButton:
            CancelKeyCapture();
            ShowScreen(Screen::kMainMenu);
            break;
        case kOptionsButton:
            helpPage = kOptionsPage;
            OpenOptionsPage();
            break;
        default:
            break;
    }
}

void OnTopicClick(int32_t id) {
    menuStep = kTopicOfButton[id - kFirstTopicButton];
}

void OnHelpObjectHovered(int32_t id) {
    menuStep = kTopicOfObject[id - kFirstHelpObject];
}
