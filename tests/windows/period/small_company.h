#pragma once

#include "support/window_test.h"

namespace kestrova::test {

/// A small company whose period 1 is January 2021, and is the current one.
class SmallCompany : public WindowTest {
protected:
    struct Purchase {
        std::string number;
        std::string date = "2021-01-01";
        std::string type = "ADD";
        /// 1 straight line, 2 declining balance.
        int method = 1;
        bool approved = true;
    };

    SmallCompany();

    /// Adds an asset of the same name as its transaction: 12,000 dollars over 60 months.
    void buy(const Purchase& purchase);

    // Each opens its window, fills in what it must, presses the start button and reads the box.
    Box post();
    Box calculate();
    Box run(void (*procedure)(), const std::string& button);

    void openPosting();
    void openCalculation();

    /// Makes every statement that names the column fail.
    void breakColumn(const std::string& table, const std::string& column);
    /// The status of the first periods, such as "210".
    std::string statuses();
    /// The texts that a label has shown since the last input.
    std::vector<std::string> progress(const std::string& label) const;
};

} // namespace kestrova::test
