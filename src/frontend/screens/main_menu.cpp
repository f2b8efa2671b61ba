#include "frontend/screens/main_menu.h"

#include <algorithm>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/actions.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "platform/clock.h"

namespace {

// A menu button: its three pictures (the first shown while the menu opens, then the second
// idle and hovered and the third pressed), where it is built and where it comes to rest,
// relative to the side bar, and how far it slides right and rises per move.
struct MenuItem {
    const char* pictures[3];
    float builtX;
    float builtY;
    float restX;
    float restY;
    double stepX;
    double stepY;
    int32_t id;
};

// clang-format off
constexpr MenuItem kMenuItems[] = {
    {{"MAINPLAY1", "MAINPLAY2", "MAINPLAY3"}, -180, 326, 0, 219, 6, 3.567, kPlayButton},
    {{"MAINCUSTOM1", "MAINCUSTOM2", "MAINCUSTOM3"}, -230, 401, 0, 270, 7.67, 4.367,
     kCustomLevelButton},
    {{"MAINHELP1", "MAINHELP2", "MAINHELP3"}, -177, 457, 0, 352, 5.9, 3.5, kHelpButton},
    {{"MAINHIGHSCORES1", "MAINHIGHSCORES2", "MAINHIGHSCORES3"}, -230, 534, 0, 403, 7.67, 4.367,
     kHighScoresButton},
    {{"MAINCREDITS1", "MAINCREDITS2", "MAINCREDITS3"}, -218, 600, 0, 477, 7.267, 4.1,
     kCreditsButton},
    {{"MAINQUIT1", "MAINQUIT2", "MAINQUIT3"}, -272, 600, 26, 513, 9.934, 2.9, kQuitButton},
};
// clang-format on
constexpr int kMenuItemCount = 6;

// The side bar starts a bar's width out to the left and slides in 8 pixels a move.
constexpr float kSideBarOutX = -316;
constexpr float kSideBarStep = 8;

// The opening's steps (menuStep): the side bar's sound, its slide, then for each button a
// wait, its sound and its slide; then six waits, each ending in one button's final
// pictures; then the buttons are enabled and the menu is open.
constexpr int32_t kSideBarSoundStep = 0;
constexpr int32_t kSideBarSlideStep = 1;
constexpr int32_t kLastSlideStep = 13;
constexpr int32_t kFirstFinalPicturesStep = 14;
constexpr int32_t kEnableStep = 20;
constexpr int32_t kOpenStep = 21;

// A slide moves at most once in 5 ms (one move a frame); a wait lasts 300 ms.
constexpr uint32_t kMoveMs = 5;
constexpr uint32_t kWaitMs = 300;

GUIPanel* background = nullptr;
GUIPanel* sideBar = nullptr;

GUIButton* Button(int item) {
    return ButtonById(kMenuItems[item].id);
}

void ShowPictures(int item, const char* normal, const char* down) {
    ButtonStyle style = Button(item)->GetStyle();
    style.normal = style.over = FrontEndSprite(normal);
    style.down = FrontEndSprite(down);
    style.font = nullptr;
    Button(item)->SetStyle(style);
}

void ShowFinalPictures(int item) {
    ShowPictures(item, kMenuItems[item].pictures[1], kMenuItems[item].pictures[2]);
}

void EnableButtons(int32_t enabled) {
    for (int item = 0; item < kMenuItemCount; ++item) {
        Button(item)->SetEnabled(enabled);
    }
}

void SlideSideBar() {
    const float x = sideBar->GetX();
    if (x < 0) {
        sideBar->SetPosition(std::min(x + kSideBarStep, 0.0f), 0);
    }
}

// Slides right and rises until the button reaches its resting place, where the last
// move stops it.
void SlideButton(const MenuItem& item) {
    GUIButton* button = ButtonById(item.id);
    const float x = button->GetX();
    const float y = button->GetY();
    if (x >= item.restX) {
        return;
    }
    const double newX = item.restX - x < item.stepX ? item.restX : x + item.stepX;
    const double newY = y - item.restY < item.stepY ? item.restY : y - item.stepY;
    button->SetPosition(static_cast<float>(newX), static_cast<float>(newY));
}

bool Due(uint32_t now, uint32_t period) {
    return now - menuStepTick >= period;
}

// A slide step: one move when due; the next step once `arrived` holds.
template <typename Move, typename Arrived>
void SlideStep(uint32_t now, Move move, Arrived arrived) {
    if (Due(now, kMoveMs)) {
        move();
        menuStepTick = now;
    }
    if (arrived()) {
        ++menuStep;
    }
}

// A wait step: `then` and the next step once the wait is over.
template <typename Then>
void WaitStep(uint32_t now, Then then) {
    if (Due(now, kWaitMs)) {
        then();
        menuStepTick = now;
        ++menuStep;
    }
}

// One pass of the opening.
void OpenStep(uint32_t now) {
    const int32_t step = menuStep;
    if (step == kSideBarSoundStep) {
        PlayEffect(sidebarSound);
        menuStep = kSideBarSlideStep;  // and the slide begins in the same pass
        OpenStep(now);
    } else if (step == kSideBarSlideStep) {
        SlideStep(now, SlideSideBar, [] { return sideBar->GetX() >= 0; });
    } else if (step <= kLastSlideStep && step % 2 == 0) {
        WaitStep(now, [] { PlayEffect(buttonSound); });
    } else if (step <= kLastSlideStep) {
        const MenuItem& item = kMenuItems[(step - 3) / 2];
        SlideStep(
            now, [&item] { SlideButton(item); },
            [&item] { return ButtonById(item.id)->GetX() >= item.restX; });
    } else if (step < kEnableStep) {
        WaitStep(now, [step] { ShowFinalPictures(step - kFirstFinalPicturesStep); });
    } else if (step == kEnableStep) {
        EnableButtons(1);
        menuStep = kOpenStep;
    }
}

}  // namespace

void BuildMainMenu() {
    background = MakePanel("MAINBG", 0, 0, kMainBackground, OnWidgetEvent);
    sideBar = MakePanel("MAINSIDEBAR", kSideBarOutX, 0);
    LinkLater(background, sideBar);
    mouseWidgets.push_back(background);
    for (const MenuItem& item : kMenuItems) {
        GUIButton* button =
            MakeButton(Picture(item.pictures[0], nullptr, item.builtX, item.builtY, item.id));
        button->SetEnabled(0);
        LinkLater(sideBar, button);
        mouseWidgets.push_back(button);
    }
}

void DrawMainMenu() {
    OpenStep(platform::GetTickCount());
    background->Draw();
}

void ResetMainMenu() {
    EnableButtons(0);
    sideBar->SetPosition(kSideBarOutX, 0);
    for (int item = 0; item < kMenuItemCount; ++item) {
        const MenuItem& menuItem = kMenuItems[item];
        Button(item)->SetPosition(menuItem.builtX, menuItem.builtY);
        ShowPictures(item, menuItem.pictures[0], menuItem.pictures[0]);
    }
    menuStep = 0;
    menuStepTick = platform::GetTickCount();
}

void SkipMainMenuOpening() {
    menuStep = kOpenStep;
    sideBar->SetPosition(0, 0);
    for (int item = 0; item < kMenuItemCount; ++item) {
        Button(item)->SetPosition(kMenuItems[item].restX, kMenuItems[item].restY);
        ShowFinalPictures(item);
    }
    EnableButtons(1);
}

bool MainMenuOpen() {
    return menuStep == kOpenStep;
}

GUIPanel* MainMenuSideBar() {
    return sideBar;
}
