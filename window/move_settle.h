#pragma once
// When a moved window has come to rest, for both views: once no other move
// has come for a while (a window manager reports each step of a drag, tens
// a second), or at once when the system's own move loop (a drag, a keyboard
// move) ends. A drag is then saved once, not at each of its steps.
#include <functional>

namespace zorvane {

class MoveSettle {
public:
    // How long after the last move the window counts as at rest.
    static constexpr int kSettleMs = 400;

    // start(ms) (re)starts the one-shot timer, stop() stops it; atRest()
    // is told each time the window has come to rest.
    MoveSettle(std::function<void(int ms)> start, std::function<void()> stop, std::function<void()> atRest);

    // The window is on the screen for the first time: where it comes to
    // rest after its start counts as a move (a place not the file's, beside
    // another clock or a lost window brought back, is kept). Moves before
    // it are the program's own placing and count not.
    void Shown();
    void Moved();
    // The system's move loop: the moves inside it wait for its end.
    void MoveLoopBegan();
    void MoveLoopEnded();
    void TimerFired();

private:
    void AtRest();

    std::function<void(int)> start_;
    std::function<void()> stop_;
    std::function<void()> atRest_;
    bool shown_ = false;
    bool inMoveLoop_ = false;
};

} // namespace zorvane
