/*
 * Polls for a condition and ends the process when it does not come in time. giveUp() records the
 * failure, then runs the actions of the living BeforeGivingUp objects, oldest first. Their
 * constructor and destructor keep the list of pointers up to date.
 */
#include "support/waiting.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace kestrova::test {
namespace {

std::vector<const std::function<void()>*> lastActions;

} // namespace

void giveUp(const std::string& whatNeverCame) {
    ADD_FAILURE() << whatNeverCame;
    for (const auto* action : lastActions)
        (*action)();
    // _Exit does not flush the streams, so buffered output, the failure's report included, could
    // be lost without this.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

BeforeGivingUp::BeforeGivingUp(std::function<void()> action) : action_(std::move(action)) {
    lastActions.push_back(&action_);
}

BeforeGivingUp::~BeforeGivingUp() {
    std::erase(lastActions, &action_);
}

void waitFor(const std::function<bool()>& arrived, const std::string& whatNeverCame,
             std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!arrived()) {
        if (std::chrono::steady_clock::now() > end)
            giveUp(fmt::format("{} within {} seconds.", whatNeverCame,
                               std::chrono::duration_cast<std::chrono::seconds>(patience).count()));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace kestrova::test
