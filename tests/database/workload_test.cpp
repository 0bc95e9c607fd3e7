#include "database/random_work.h"

#include <map>

namespace kestrova::test {
namespace {

/// With a fixed seed, and with a fresh one that lets every run try other work.
class Workload : public BooksTest, public testing::WithParamInterface<std::optional<unsigned>> {
protected:
    bool attempt(const Text& statements) { return accepted(database.connection(), statements); }

    /// Takes a step. One that can be undone is undone, compared and taken again.
    void take(const RandomWork::Step& step) {
        const Lines before = step.undo.empty() ? Lines() : snapshot();
        ++tried[step.kind];
        if (!attempt(step.statements))
            return;
        ++done[step.kind];
        if (!step.undo.empty() && attempt(step.undo)) {
            ++done["undo"];
            ASSERT_EQ(snapshot(), before);
            run(step.statements);
        }
    }

    /// Clears up as an accountant would, until the period can be closed.
    void finishMonth(int period) {
        for (int later = period + 2; later >= period; --later)
            run(unpostAll(later) + cancelDepreciation(later));
        run(approveAll(period) +
            fmt::format("update FA_Trans set Void_ = 1 where PeriodID = {} and Approved = 0;", period) +
            postAll(period));
        // A later credit adjustment may have left too little to depreciate.
        if (attempt(depreciate(period))) {
            ++done["month"];
            EXPECT_THAT(rows(fmt::format(
                            "select FA_ID from VFA_Balance b join FA_Item i using (FA_ID) where PeriodID = "
                            "{0} and coalesce(Date_To_FA, Date_Added) + (AgeInMo + 1) * interval '31 days' < day({0}) "
                            "and UnderCons = 0 "
                            "and NetBookValue1 > round(FV_Comm1 * b.Qty / AddedQty, 4)",
                            period)),
                        testing::IsEmpty())
                << "past its life but not depreciated to its salvage value";
        }
        run(closePeriod(period));
    }

    std::map<Text, int> tried;
    std::map<Text, int> done;
};

TEST_P(Workload, TwoYearsOfRandomWorkKeepTheInvariants) {
    const unsigned seed = GetParam() ? *GetParam() : freshSeed();
    fmt::print("KESTROVA_SEED={}\n", seed);
    SCOPED_TRACE(fmt::format("KESTROVA_SEED={}", seed));
    run("insert into KVPeriod values (27, 2003, 3, '2003-03-01', '2003-03-31')");
    RandomWork work(database.connection(), seed, "W");

    for (int period = 1; period <= 24; ++period) {
        const Lines closed = snapshotOfPeriods(database.connection(), period - 1);
        for (int count = 0; count < 25; ++count) {
            const RandomWork::Step step = work.next(period);
            SCOPED_TRACE(step.statements);
            ASSERT_NO_FATAL_FAILURE(take(step));
            ASSERT_THAT(auditBooks(database.connection()), testing::IsEmpty());
            ASSERT_THAT(misplacedDepreciation(database.connection()), testing::IsEmpty());
            ASSERT_EQ(snapshotOfPeriods(database.connection(), period - 1), closed);
        }
        finishMonth(period);
        ASSERT_THAT(auditBooks(database.connection()), testing::IsEmpty());
    }

    // Refusing everything would keep the invariants too. A fresh seed may by chance try some kind of work seldom.
    if (GetParam()) {
        for (const char* kind : {"asset", "approve", "unapprove", "post", "unpost", "depreciate", "undo", "month"})
            EXPECT_GE(done[kind], 3) << kind;
        // Mostly refused: undoing what a later run went without, and releasing an asset into a depreciated period.
        for (const char* kind : {"undo after a run", "release"})
            EXPECT_GE(tried[kind], 3) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Workload, testing::Values(1U, std::nullopt), [](const auto& seed) {
    return seed.param ? std::to_string(*seed.param) : std::string("Fresh");
});

} // namespace
} // namespace kestrova::test
