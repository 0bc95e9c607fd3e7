/*
 * Takes the two database names and the server's log path from the command line, runs the
 * measurements one after another, and turns a standard exception into a message and exit code 1.
 */
#include "measuring.h"

#include <iostream>

int main(int count, char** arguments) try {
    using namespace kestrova::bench;
    if (count != 4)
        throw std::invalid_argument("Run this through bench/run.");
    const Companies companies{arguments[1], arguments[2]};
    // Needed before the first Statements object is made, whose constructor asks for the size of
    // this file.
    Statements::logPath = arguments[3];

    RUZOL_INIT(nullptr, nullptr);
    measureMemory(companies);
    measureLists(companies);
    measureForms(companies);
    measureProcesses(companies.large);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
