#pragma once

#include "support/window_test.h"

namespace kestrova::bench {

using namespace test;

/// The two databases. They differ only in their size.
struct Companies {
    std::string small;
    std::string large;
};

/// Signs on to that database, in period 2.
void workOn(const std::string& company);

double seconds(const std::function<void()>& work);
/// The least of the times that `attempt` gives, which is the one that the machine's other work has disturbed least.
double best(const std::function<double()>& attempt);
/// Prints the arguments of `ratio` in bench/run.
void report(const std::string& what, double measured, double baseline, double limit, const std::string& unit = "s");

/// Tells, from the server's log, what the windows have sent since this object was made.
class Statements {
public:
    struct Statement {
        std::string text;
        double seconds;
    };

    static inline std::string logPath;

    Statements();

    /// Those sent with literals, with the time of their execution; throws when there is none.
    std::vector<Statement> containing(const std::string& text) const;
    /// What the server spent on parsing, planning and executing the statements that begin so; throws when there is
    /// none.
    double secondsSpentOn(const std::string& beginning) const;

private:
    /// Each line of the log that gives a duration: what it was spent on, and the statement.
    void forEachDuration(const std::function<void(const std::string& step, const Statement&)>& take) const;

    std::uintmax_t start_;
};

void measureMemory(const Companies& companies);
void measureLists(const Companies& companies);
void measureForms(const Companies& companies);
/// Takes period 2 to its end, so it comes last.
void measureProcesses(const std::string& company);

} // namespace kestrova::bench
