#pragma once
// The help screen (screen 3) and its four pages, chosen by helpPage: the introduction (0),
// the game elements with seven numbered topic buttons (1), the obstacles and powerups,
// whose pictures pick a topic when the pointer is on them (2), and the options page (3).
// The topic shown is menuStep: 0 for none, else the help text's title id.
#include <cstdint>
#include <string>
#include <vector>

// The last page: the options page.
constexpr int32_t kOptionsPage = 3;

// The help texts of the string table, element i holding id i + 1, as the pages draw them.
extern std::vector<std::string> helpStrings;
// Loads the 51 texts, once the front end is built; frees them when it ends.
void LoadHelpStrings();
void FreeHelpStrings();

// Makes the help panel, the four page buttons, the topic buttons and the eighteen pictures;
// lists the page and topic buttons for the mouse (the pictures report hovering only).
void BuildHelpScreen();
void DrawHelpScreen();

// A click on a page button (ids 13 to 16) or a topic button (17 to 23); the pointer on one
// of the pictures (24 to 41).
void OnHelpPageButtonClick(int32_t id);
void OnTopicClick(int32_t id);
void OnHelpObjectHovered(int32_t id);
