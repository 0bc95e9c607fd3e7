/*
 * Runs a procedure on its own thread and feeds it the input that other threads send. run makes the
 * chain current for the thread. Whenever the procedure waits, nextInput blocks until something is
 * queued or the chain is abandoned. Abandoned then unwinds the procedure up to run. The mutex
 * guards the queue and the abandoned flag, while the list of windows is used without it and
 * belongs to the procedure's thread.
 */
#include "runtime/chain.h"

#include "runtime/message.h"
#include "runtime/window.h"

#include <stdexcept>

namespace kestrova::runtime {
namespace {

// Each thread has its own pointer, which is null outside run.
thread_local Chain* threadChain = nullptr;

void runReporting(const std::function<void()>& procedure) {
    try {
        procedure();
    } catch (const std::runtime_error& error) {
        // This handler must come before the one for std::exception, which would catch these errors
        // too.
        Message(error.what(), "Error", IconError);
    } catch (const std::exception& error) {
        Message(error.what(), "Internal Error", IconError);
    }
}

} // namespace

void Chain::run(const std::function<void()>& procedure) {
    threadChain = this;
    try {
        runReporting(procedure);
    } catch (const Abandoned&) {
        // Its windows have closed on the way here.
    }
    threadChain = nullptr;
}

void Chain::send(Input input) {
    const std::scoped_lock lock(mutex_);
    inputs_.push_back(std::move(input));
    arrived_.notify_one();
}

void Chain::abandon() {
    const std::scoped_lock lock(mutex_);
    abandoned_ = true;
    // Wakes a procedure that is already waiting. One that is busy goes on until it next asks for
    // input.
    arrived_.notify_one();
}

Chain& Chain::current() {
    if (threadChain == nullptr)
        throw std::logic_error("this thread cannot open windows");
    return *threadChain;
}

std::string Chain::chooseFile(const std::string& filterName, const std::string& pattern, const std::string& current) {
    showTop();
    screen_.chooseFile(filterName, pattern, current);
    return awaitAnswer();
}

bool Chain::preview(const Document& document) {
    showTop();
    screen_.preview(document);
    return !awaitAnswer().empty();
}

void Chain::endProgram() {
    screen_.endProgram();
    throw Abandoned{};
}

void Chain::push(Window& window) {
    // Draws the window below in its latest state before the new one covers it.
    showTop();
    windows_.push_back(&window);
}

void Chain::pop() {
    // The id is read before the window leaves the list. The window that is then on top learns that
    // it has the focus again.
    screen_.remove(windows_.back()->id());
    windows_.pop_back();
    if (!windows_.empty())
        windows_.back()->post({Event::GainFocus});
}

void Chain::showTop() {
    if (!windows_.empty())
        screen_.show(windows_.back()->frame());
}

Input Chain::nextInput() {
    // Called before the lock is taken, as a send from within idle would otherwise block on the
    // mutex.
    screen_.idle(inputsTaken_);
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return abandoned_ || !inputs_.empty(); });
    // Abandoning goes before input that is still queued.
    if (abandoned_)
        throw Abandoned{};
    Input input = std::move(inputs_.front());
    inputs_.pop_front();
    ++inputsTaken_;
    return input;
}

// Input of other kinds that arrives before the answer is taken and dropped.
std::string Chain::awaitAnswer() {
    while (true)
        if (Input input = nextInput(); input.kind == Input::Kind::Answer)
            return input.text;
}

} // namespace kestrova::runtime
