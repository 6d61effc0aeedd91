/*
 * Opens one Xlib connection for the object's lifetime; a failed open leaves it null, so key()
 * needs usable() to have returned true first.
 */
#include "xtest_keyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace bench {

XTestKeyboard::XTestKeyboard(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

XTestKeyboard::~XTestKeyboard() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

bool XTestKeyboard::usable() const {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return display_ != nullptr && XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor);
}

void XTestKeyboard::key(const std::string& name) {
    KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    // Xlib buffers requests, so without this the press and release could wait in this process.
    XFlush(display_);
}

}  // namespace bench
