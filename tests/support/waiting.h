#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kestrova::test {

/// How long a test waits for what it expects: far longer than anything takes, far shorter than the suite's limit.
constexpr std::chrono::seconds Patience{60};

/// Fails the test with the sentence, and ends its process at once: what never came may still hold a thread or a
/// connection that nothing can stop, and that would keep the process from ending.
[[noreturn]] void giveUp(const std::string& whatNeverCame);

/// While it lives, giving up runs its action first, for what must not outlive the process, such as a server.
class BeforeGivingUp {
public:
    explicit BeforeGivingUp(std::function<void()> action);
    BeforeGivingUp(const BeforeGivingUp&) = delete;
    BeforeGivingUp& operator=(const BeforeGivingUp&) = delete;
    ~BeforeGivingUp();

private:
    std::function<void()> action_;
};

/// Returns when `arrived` holds, asking it every 10 ms. After `patience` it gives up, saying what never came: "The
/// draft never showed as an orphan" becomes "The draft never showed as an orphan within 60 seconds."
void waitFor(const std::function<bool()>& arrived, const std::string& whatNeverCame,
             std::chrono::milliseconds patience = Patience);

} // namespace kestrova::test
