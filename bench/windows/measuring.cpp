/*
 * Times work, keeps the least of repeated tries, and reads back from the server's log which
 * statements were sent and how long they took. A Statements object remembers how long the log was
 * when it was made, and each question put to it reads the file again from that place. It must
 * therefore be made just before the work it is to cover. Results leave as tab-separated lines on
 * standard output.
 */
#include "measuring.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace kestrova::bench {

void workOn(const std::string& company) {
    UseDatabase(company);
    signOn("ADMIN");
    GLO.CURRENTPERIOD = 2;
}

double seconds(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

double best(const std::function<double()>& attempt) {
    constexpr int Attempts = 25;
    // The first attempt supplies the starting value, so the loop adds 24 to make 25 in all.
    double least = attempt();
    for (int count = 1; count < Attempts; ++count)
        least = std::min(least, attempt());
    return least;
}

void report(const std::string& what, double measured, double baseline, double limit, const std::string& unit) {
    // Flushed line by line, so that results already taken are out even if a later measurement
    // throws.
    std::cout << fmt::format("{}\t{}\t{}\t{}\t{}", what, measured, baseline, limit, unit) << std::endl;
}

// Throws when the log cannot be found, so a wrong path shows up before anything is measured.
Statements::Statements() : start_(std::filesystem::file_size(logPath)) {}

void Statements::forEachDuration(const std::function<void(const std::string& step, const Statement&)>& take) const {
    // A line reads "... duration: 1.234 ms  execute <unnamed>: select ...", or "... statement: select ...".
    const std::string duration = "duration: ";
    const std::string unit = " ms  ";
    std::ifstream log(logPath);
    log.seekg(static_cast<std::streamoff>(start_));
    for (std::string line; std::getline(log, line);) {
        // A search that starts from npos finds nothing and gives npos again, so the three
        // positions can be looked up in a row and tested together.
        const auto at = line.find(duration);
        const auto stepAt = line.find(unit, at);
        const auto textAt = line.find(": ", stepAt);
        if (at == std::string::npos || stepAt == std::string::npos || textAt == std::string::npos)
            continue;
        // From "duration: 1.234 ms  execute <unnamed>: select 1" this takes the step "execute
        // <unnamed>", the text "select 1" and 0.001234 seconds; stod stops by itself at the blank
        // before "ms".
        const std::string step = line.substr(stepAt + unit.size(), textAt - stepAt - unit.size());
        take(step, {line.substr(textAt + 2), std::stod(line.substr(at + duration.size())) / 1000});
    }
}

// The statements that are sent with their values as literals, and can be sent again so.
std::vector<Statements::Statement> Statements::containing(const std::string& text) const {
    std::vector<Statement> found;
    forEachDuration([&](const std::string& step, const Statement& statement) {
        // Other steps logged for the same statement, such as its parsing, are passed over, so that
        // it is not sent again once for each.
        if (step == "execute <unnamed>" && statement.text.find(text) != std::string::npos)
            found.push_back(statement);
    });
    if (found.empty())
        throw std::runtime_error("no statement was sent that has \"" + text + '"');
    return found;
}

double Statements::secondsSpentOn(const std::string& beginning) const {
    double total = 0;
    // Kept apart from the total, which could be 0 even though statements were found.
    bool any = false;
    forEachDuration([&](const std::string&, const Statement& statement) {
        if (statement.text.starts_with(beginning)) {
            total += statement.seconds;
            any = true;
        }
    });
    if (!any)
        throw std::runtime_error("no statement was sent that begins with \"" + beginning + '"');
    return total;
}

} // namespace kestrova::bench
