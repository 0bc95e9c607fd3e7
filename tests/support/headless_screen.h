#pragma once

#include "runtime/chain.h"

#include <optional>
#include <thread>

namespace kestrova::test {

/// Runs a procedure on a thread of its own, as the host does, and keeps what it shows instead of drawing it.
/// Between two calls the procedure is waiting for input or has ended, so what it shows can be read without a lock.
class HeadlessScreen : private runtime::Screen {
public:
    /// Returns when the procedure first waits for input, or ends.
    explicit HeadlessScreen(std::function<void()> procedure);
    ~HeadlessScreen() override;

    /// Returns when the input has been dealt with. A procedure that takes longer than Patience fails the test.
    void send(runtime::Input input);

    /// The open windows, the one on top last.
    std::vector<runtime::Frame> frames;
    /// Every frame that was shown since the last input, for what a window shows while it works.
    std::vector<runtime::Frame> shownMeanwhile;
    std::optional<runtime::Document> document;
    bool choosingFile = false;
    bool finished = false;

private:
    void show(runtime::Frame frame) override;
    void remove(int window) override;
    void idle(unsigned inputsTaken) override;
    void chooseFile(const std::string&, const std::string&, const std::string&) override { choosingFile = true; }
    void preview(const runtime::Document& previewed) override { document = previewed; }
    void endProgram() override {}

    void wait();

    std::mutex mutex_;
    std::condition_variable settled_;
    unsigned sent_ = 0;
    /// Where the procedure was last sent input, for a test that waits for it in vain.
    std::string lastInput_ = "its start";
    std::optional<unsigned> taken_;
    runtime::Chain chain_{*this};
    std::thread thread_;
};

} // namespace kestrova::test
