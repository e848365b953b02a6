#include "input_gate.h"

#include <utility>

namespace ui {

InputGate::WaitingNotice::WaitingNotice(InputGate& gate) : gate_(gate) { ++gate_.noticesWaiting_; }

// A notice can also end unanswered, when the program ends inside it.
InputGate::WaitingNotice::~WaitingNotice() { answered(); }

void InputGate::WaitingNotice::answered()
{
    if (waiting_) {
        waiting_ = false;
        --gate_.noticesWaiting_;
    }
}

void InputGate::run(const Handler& handler)
{
    ++running_;
    handler();
    --running_;
    if (running_ == 0)
        runKeptInput();
}

void InputGate::offer(Handler input)
{
    if (noticesWaiting_ > 0)
        return;
    if (running_ > 0) {
        kept_.push_back(std::move(input));
        return;
    }
    run(input);
}

// Kept input runs one handler at a time, in the order it came.
void InputGate::runKeptInput()
{
    while (!kept_.empty()) {
        const Handler next = std::move(kept_.front());
        kept_.pop_front();
        ++running_;
        next();
        --running_;
    }
}

} // namespace ui
