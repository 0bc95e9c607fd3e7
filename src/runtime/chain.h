#pragma once

#include "runtime/input.h"
#include "runtime/screen.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace kestrova::runtime {

class Window;

/// The windows of one thread, each opened by the one below it, and the input that waits for them.
class Chain {
public:
    explicit Chain(Screen& screen) : screen_(screen) {}

    /// Runs a procedure on the calling thread, as this chain.
    void run(const std::function<void()>& procedure);

    /// For any thread. Input is held until the windows are ready for it, and taken in order.
    void send(Input input);
    /// For any thread: ends the procedure at its next wait for input, asking nothing and saving nothing.
    void abandon();

    /// The calling thread's chain.
    static Chain& current();

    /// Nothing when the user cancels.
    std::string chooseFile(const std::string& filterName, const std::string& pattern, const std::string& current);
    /// Waits until the preview is closed; true when the document was printed or saved.
    bool preview(const Document& document);
    [[noreturn]] void endProgram();

private:
    friend class Window;

    /// Not a std::exception, so that it passes through everything that handles errors.
    struct Abandoned {};

    void push(Window& window);
    void pop();
    void showTop();
    Input nextInput();
    std::string awaitAnswer();

    Screen& screen_;
    std::vector<Window*> windows_;
    unsigned inputsTaken_ = 0;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Input> inputs_;
    bool abandoned_ = false;
};

} // namespace kestrova::runtime
