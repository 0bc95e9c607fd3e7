#pragma once

#include "support/audit.h"
#include "support/test_database.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kestrova::test {

using Text = std::string;
using Lines = std::vector<std::string>;

// Statements, to be joined with + and then run or expected to be refused. Transactions go by their numbers.

/// An asset of entity MFG that is depreciated in a straight line over 60 months; `settings` is a SET clause.
Text asset(const Text& id, const Text& settings = {});
/// A transaction of quantity 1 on the first day of the period, with the amount in dollars and its approvers.
Text enter(const Text& number, const Text& type, int period, const Text& assetId, double amount,
           const Text& settings = {});
/// A transfer of one asset between two departments.
Text transfer(const Text& number, int period, const Text& assetId, const Text& from, const Text& to);
Text change(const Text& number, const Text& settings);
Text approve(const Text& number, const Text& login = "ANNA");
Text unapprove(const Text& number, const Text& login = "ANNA");
Text post(const Text& number);
Text unpost(const Text& number);
/// Enters, approves and posts.
Text book(const Text& number, const Text& type, int period, const Text& assetId, double amount,
          const Text& settings = {});
Text approveAll(int period, const Text& login = "ANNA");
Text postAll(int period);
Text unpostAll(int period);
Text depreciate(int period, bool legacy = true);
Text cancelDepreciation(int period);
Text transferBalance(int period);
Text closePeriod(int period, int status = 1);
Text reopenPeriod(int period);

/// The sample's suite tables with period 1 as January 2001, and the least reference data that books can be kept with:
/// the departments D1 to D3, the GL groups FULL, CUT (cut-off 15) and PRO (prorated), and the types ADD, OPEN, ADDT
/// (for entity TRD), DSP, DB, CR and TRF, which any one user approves. The books are audited when the test ends.
class BooksTest : public testing::Test {
protected:
    BooksTest();
    void TearDown() override;

    void run(const Text& statements) { database.execute(statements); }
    Lines rows(const Text& query) { return database.rows(query); }
    /// The rows joined by blanks, without the zeros that end a decimal fraction.
    Text read(const Text& query);
    Lines snapshot() { return snapshotOfBooks(database.connection()); }
    sql::Connection connect() const;

    /// Why the statements are refused; empty when they are not. Either way nothing of them is kept.
    Text refusalOf(const Text& statements);
    /// The same when that login sends them, with the books' schema first in its path.
    Text refusalAs(const Text& role, const Text& statements) const;

    struct Refusal {
        Text statements;
        Text sentence;
    };
    /// Each must be refused by a sentence of the database's own that contains the given one.
    void expectRefusals(const std::vector<Refusal>& cases);

    TestDatabase database{Contents::Suite};
};

} // namespace kestrova::test
