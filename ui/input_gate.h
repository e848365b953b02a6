// Keeps the player away from the game window while one of its notices waits, by every way in:
// the mouse, the keys and the accessibility interface alike.
#pragma once

#include <deque>
#include <functional>

namespace ui {

class InputGate {
public:
    using Handler = std::function<void()>;

    // A notice of the window, from its opening until its handler gets the answer.
    class WaitingNotice {
    public:
        explicit WaitingNotice(InputGate& gate);
        ~WaitingNotice();
        WaitingNotice(const WaitingNotice&) = delete;
        WaitingNotice& operator=(const WaitingNotice&) = delete;

        // The player has answered; the notice's own event loop may still be unwinding.
        void answered();

    private:
        InputGate& gate_;
        bool waiting_ = true;
    };

    // Runs a handler of the window: timers, which go on while a notice waits, and close requests.
    void run(const Handler& handler);
    // The player's input: dropped while a notice waits; once it is answered, kept until the
    // handler that showed it has finished; otherwise run at once.
    void offer(Handler input);
    // Whether a handler of the window is running, which the current event then arrived inside.
    bool isBusy() const { return running_ > 0; }

private:
    void runKeptInput();

    int running_ = 0;
    int noticesWaiting_ = 0;
    std::deque<Handler> kept_;
};

} // namespace ui
