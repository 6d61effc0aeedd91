#pragma once
// Key presses and releases faked through the X server's XTEST extension on
// one connection held open, so that sending a key starts no process.
#include <string>

struct _XDisplay;

namespace bench {

class XTestKeyboard {
public:
    explicit XTestKeyboard(const std::string& display);
    ~XTestKeyboard();
    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;

    // False without a connection or without the extension.
    bool usable() const;
    // A key by its X keysym name ("a", "BackSpace"), to the focused window.
    void key(const std::string& name);

private:
    _XDisplay* display_;
};

}  // namespace bench
