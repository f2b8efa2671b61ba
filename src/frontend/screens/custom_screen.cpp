/*
 * Puts nine labelled sliders and two buttons on one background and turns the sliders' values into
 * the settings of a level. A table row describes each slider, and its index also picks the range
 * and the widget. Moving a slider stores nothing here: the values are read from the widgets when
 * play is clicked. BuildCustomScreen has to run before the screen is drawn or read, as it fills in
 * the pointers.
 */
#include "frontend/screens/custom_screen.h"

#include "frontend/game_start.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/flow.h"
#include "game/records.h"
#include "persist/custom_ranges.h"
#include "render/fonts.h"

namespace {

constexpr ButtonRow kButtons[] = {
    Picture("CUSTOMMAIN1", "CUSTOMMAIN2", 360, 0, kCustomMainMenuButton),
    Picture("CUSTOMPLAY1", "CUSTOMPLAY2", 360, 510, kCustomPlayButton),
};

// A slider: its label, drawn to end at x 290; its start value (its range is the setting's,
// persist/custom_ranges.h); its height on the screen; and the setting it gives.
struct SliderRow {
    const char* label;
    int32_t labelX;
    int32_t labelY;
    uint32_t start;
    float y;
    // A pointer to member, so that one loop can fill every setting: the third row puts its
    // slider's value into settings.debris.
    int32_t CustomSettings::*setting;
};

// clang-format off
constexpr SliderRow kSliders[kCustomSliders] = {
    {"Radiation Belts:", 130, 236, 3, 240, &CustomSettings::radiationBelts},
    {"Gravity:", 210, 268, 3, 272, &CustomSettings::gravity},
    {"Debris:", 220, 300, 300, 304, &CustomSettings::debris},
    {"Space Storms:", 160, 332, 25, 336, &CustomSettings::spaceStorms},
    {"Meteors:", 210, 364, 100, 368, &CustomSettings::meteors},
    {"Deadmine Fields:", 130, 396, 5, 400, &CustomSettings::deadmineFields},
    {"Black Holes:", 170, 428, 12, 432, &CustomSettings::blackHoles},
    {"Photon Turrets:", 140, 460, 12, 464, &CustomSettings::photonTurrets},
    {"Supernovas:", 180, 492, 12, 496, &CustomSettings::supernovas},
};
// clang-format on
static_assert(kCustomSliders == kCustomSettingCount);
constexpr float kSliderX = 295;

GUIPanel* background = nullptr;
GUISlider* sliders[kCustomSliders] = {};

SliderStyle StyleFor(const CustomRange& range) {
    SliderStyle style;
    style.knob = FrontEndSprite("SLIDERBUTTON");
    style.track = FrontEndSprite("SLIDERBACK");
    style.digits = FrontEndSprite("SLIDERTEXT");
    style.length = 175;
    style.knobWidth = 26;
    style.knobOffsetY = -3;
    style.digitsOffsetY = -15;
    style.digitSpacing = 8;
    // The bounds become unsigned here, so a negative one in kCustomRanges would wrap to a huge
    // value.
    style.minimum = static_cast<uint32_t>(range.lowest);
    style.maximum = static_cast<uint32_t>(range.highest);
    return style;
}

}  // namespace

void BuildCustomScreen() {
    background = MakePanel("CUSTOMBG", 0, 0);
    MakeButtons(kButtons, background);
    for (int i = 0; i < kCustomSliders; ++i) {
        const SliderRow& row = kSliders[i];
        // Row i takes range i, so the rows must stand in the order of kCustomRanges; the
        // static_assert compares only the counts.
        sliders[i] = MakeSlider(StyleFor(kCustomRanges[i]), row.start, kSliderX, row.y);
        LinkLater(background, sliders[i]);
        mouseWidgets.push_back(sliders[i]);
    }
}

void DrawCustomScreen() {
    background->Draw();
    // The labels are plain text and not widgets of the panel, so they are printed after it; the
    // background would cover them otherwise.
    for (const SliderRow& row : kSliders) {
        PrintSmallText(row.labelX, row.labelY, row.label);
    }
}

void OnCustomScreenClick(int32_t id) {
    if (id == kCustomMainMenuButton) {
        ShowScreen(Screen::kMainMenu);
    } else if (id == kCustomPlayButton) {
        StartCustomGame(CustomSettingsFromSliders());
    }
}

CustomSettings CustomSettingsFromSliders() {
    CustomSettings settings;
    for (int i = 0; i < kCustomSliders; ++i) {
        settings.*kSliders[i].setting = static_cast<int32_t>(sliders[i]->GetValue());
    }
    return settings;
}

GUISlider* CustomSlider(int index) {
    return sliders[index];
}
