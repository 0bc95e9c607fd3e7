#pragma once

#include "database/books_test.h"

#include <random>

namespace kestrova::test {

/// KESTROVA_SEED if it is set, so that other runs can be tried and a failed one repeated.
unsigned seedOfThisRun();
/// KESTROVA_SEED if it is set, so that a failed run can be repeated; otherwise another seed on every run.
unsigned freshSeed();

/// Runs the statements and tells whether they were accepted, keeping the refusal if asked. Any error but a refusal in
/// the database's own words, a deadlock for instance, fails the test; a lock or a statement that timed out is thrown
/// on.
bool accepted(sql::Connection& connection, const Text& statements, Text* refusal = nullptr);

/// Makes up what a careless accounting department might try next. Much of it is refused.
class RandomWork {
public:
    struct Step {
        Text kind;
        Text statements;
        /// Empty for a step that has no undo.
        Text undo = {};
    };

    /// `name` keeps the ids of several workers apart.
    RandomWork(sql::Connection& connection, unsigned seed, Text name);

    /// A step in `period` or shortly after it.
    Step next(int period);

private:
    Step newAsset(int period);
    Step newTransaction(int period);
    Step periodEnd(int period);
    Step onTransaction(int period);
    Step onAsset(int period);

    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    Text newId() { return name_ + std::to_string(++count_); }
    /// One of the values that the query gives; empty when it gives none.
    Text anyOf(const Text& query);

    sql::Connection& connection_;
    std::mt19937 random_;
    Text name_;
    int count_ = 0;
};

} // namespace kestrova::test
