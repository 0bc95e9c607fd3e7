#include "support/headless_screen.h"

#include "support/waiting.h"

#include <fmt/format.h>

namespace kestrova::test {

HeadlessScreen::HeadlessScreen(std::function<void()> procedure)
    : thread_([this, procedure = std::move(procedure)] {
          chain_.run(procedure);
          const std::scoped_lock lock(mutex_);
          finished = true;
          settled_.notify_one();
      }) {
    wait();
}

HeadlessScreen::~HeadlessScreen() {
    chain_.abandon();
    thread_.join();
}

void HeadlessScreen::send(runtime::Input input) {
    input.window = frames.empty() ? 0 : frames.back().window;
    lastInput_ = "the input to the window \"" + (frames.empty() ? "" : frames.back().title) + '"';
    if (!frames.empty() && input.control >= 0 && input.control < static_cast<int>(frames.back().controls.size()))
        lastInput_ += " at " + frames.back().controls[input.control].name;
    shownMeanwhile.clear();
    if (input.kind == runtime::Input::Kind::Answer) {
        document.reset();
        choosingFile = false;
    }
    ++sent_;
    chain_.send(std::move(input));
    wait();
}

void HeadlessScreen::wait() {
    std::unique_lock lock(mutex_);
    if (!settled_.wait_for(lock, Patience, [this] { return finished || taken_ == sent_; }))
        giveUp(fmt::format("Within {} seconds of {}, the procedure neither ended nor waited for input again.",
                           Patience.count(), lastInput_));
}

void HeadlessScreen::show(runtime::Frame frame) {
    shownMeanwhile.push_back(frame);
    remove(frame.window);
    frames.push_back(std::move(frame));
}

void HeadlessScreen::remove(int window) {
    std::erase_if(frames, [window](const runtime::Frame& frame) { return frame.window == window; });
}

void HeadlessScreen::idle(unsigned inputsTaken) {
    const std::scoped_lock lock(mutex_);
    taken_ = inputsTaken;
    settled_.notify_one();
}

} // namespace kestrova::test
