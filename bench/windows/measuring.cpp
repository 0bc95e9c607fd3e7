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
    double least = attempt();
    for (int count = 1; count < Attempts; ++count)
        least = std::min(least, attempt());
    return least;
}

void report(const std::string& what, double measured, double baseline, double limit, const std::string& unit) {
    std::cout << fmt::format("{}\t{}\t{}\t{}\t{}", what, measured, baseline, limit, unit) << std::endl;
}

Statements::Statements() : start_(std::filesystem::file_size(logPath)) {}

std::vector<Statements::Statement> Statements::containing(const std::string& text) const {
    // A line reads "... duration: 1.234 ms  execute <unnamed>: select ...".
    const std::string duration = "duration: ";
    const std::string execute = " ms  execute <unnamed>: ";
    std::ifstream log(logPath);
    log.seekg(static_cast<std::streamoff>(start_));
    std::vector<Statement> found;
    for (std::string line; std::getline(log, line);)
        if (const auto at = line.find(execute); at != std::string::npos && line.find(text, at) != std::string::npos)
            found.push_back({line.substr(at + execute.size()),
                             std::stod(line.substr(line.find(duration) + duration.size())) / 1000});
    if (found.empty())
        throw std::runtime_error("no statement was sent that has \"" + text + '"');
    return found;
}

} // namespace kestrova::bench
