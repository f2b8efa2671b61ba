/*
 * Looks on an X display's root window for the property a running window manager leaves there, and
 * answers false when the window is not an X11 one or SDL cannot describe it.
 */
#include "platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace platform {

bool NoWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version before it fills the struct, and refuses the call without a valid one.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
        return false;
    }
    ::Display* x = info.info.x11.display;
    // True asks for an existing atom only, so the lookup does not create the one it is testing
    // for.
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return true;  // no window manager ever named the atom
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &items, &after, &value);
    const bool set = status == Success && type == XA_WINDOW && items == 1;
    if (value != nullptr) {
        XFree(value);
    }
    return !set;
#else
    (void)window;
    return false;
#endif
}

}  // namespace platform
