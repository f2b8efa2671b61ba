#pragma once
// The menus as the front-end thread runs them: everything built once when the thread
// starts, a frame drawn in two parts (the screen that is up, then the open dialogs and the
// pointer over it), and everything freed when the thread ends.
#include "frontend/front_end_thread.h"

// Resets the front end's state; loads the help texts; makes the menu sounds, every
// front-end sprite and all widgets of all screens; links the widgets into their panels;
// lists them for the mouse and the keyboard; hooks the options page's key capture to the
// keyboard; starts the menu music. Under the back buffer's lock, as the main thread may
// hand a click to the lists.
void BuildFrontEnd();
// The screen that Game.screen names, on the cleared back buffer; first the pointer's hot
// spot, except on the credits, where no button can be hit.
void DrawFrontEndScreen();
// The open dialogs in their fixed order, then the pointer on top (not on the credits).
void DrawFrontEndOverlays();
// Whether the screen that is up first draws its background over the whole frame, every
// pixel opaque (the main menu, the custom-level and high-score screens): then the frame
// needs no clear.
bool FrontEndScreenCoversFrame();
// Frees the help texts, the sounds, the pointer's sprites, every widget, the other sprites,
// and empties the input lists, in that order; under the back buffer's lock.
void DestroyFrontEnd();

// What the front-end thread runs.
constexpr FrontEndScreens kMenuScreens{BuildFrontEnd, DrawFrontEndScreen, DrawFrontEndOverlays,
                                       DestroyFrontEnd, FrontEndScreenCoversFrame};
