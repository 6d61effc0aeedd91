#pragma once
// The mouse pointer over the board, as DOS emulators keep it: hidden, shown
// while it moves, and hidden again once it has been still for two seconds.
// Only the timing is kept here; the window shows and hides the pointer.
namespace platform {

class PointerVisibility {
public:
    static constexpr double stillSeconds = 2.0;

    bool shown() const { return shown_; }
    // The pointer moved at that moment; true when it is to be shown now.
    bool moved(double at);
    // True when the pointer, shown, has been still long enough to hide now.
    bool hideIfStill(double at);
    // How long until hideIfStill would hide it; infinite while it is hidden.
    double secondsUntilHidden(double at) const;

private:
    bool shown_ = false;
    double movedAt_ = 0;
};

}  // namespace platform
