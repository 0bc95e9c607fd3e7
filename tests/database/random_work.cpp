#include "database/random_work.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace kestrova::test {
namespace {

constexpr std::string_view LockNotAvailable = "55P03";
constexpr std::string_view QueryCanceled = "57014";

std::optional<unsigned> seedOfTheUser() {
    const char* seed = std::getenv("KESTROVA_SEED");
    return seed != nullptr ? std::optional(static_cast<unsigned>(std::stoul(seed))) : std::nullopt;
}

} // namespace

unsigned seedOfThisRun() {
    return seedOfTheUser().value_or(1);
}

unsigned freshSeed() {
    return seedOfTheUser().value_or(std::random_device()());
}

bool accepted(sql::Connection& connection, const Text& statements) {
    try {
        connection.executeScript(statements);
        return true;
    } catch (const sql::Error& error) {
        // After a lock that is never let go, or a statement that never ends, the rest would only wait as long again.
        if (error.state == LockNotAvailable || error.state == QueryCanceled)
            throw;
        EXPECT_EQ(error.state, "P0001") << error.what() << "\n" << statements;
        return false;
    }
}

RandomWork::RandomWork(sql::Connection& connection, unsigned seed, Text name)
    : connection_(connection), random_(seed), name_(std::move(name)) {}

RandomWork::Step RandomWork::next(int period) {
    const int somePeriod = period + std::array{0, 0, 0, 0, 1, 1, 2}.at(below(7));
    const int choice = below(20);
    return choice < 1    ? newAsset(somePeriod)
           : choice < 7  ? newTransaction(somePeriod)
           : choice < 10 ? periodEnd(somePeriod)
           : choice < 11 ? onAsset(period)
                         : onTransaction(period);
}

RandomWork::Step RandomWork::newAsset(int period) {
    const Text id = newId();
    // The elements of a braced list are worked out in order, so a seed gives the same run with every compiler.
    const std::array dice{below(3),      below(3), below(2),  below(30),  below(12), below(300), below(3),
                          below(500000), below(5), below(28), below(900), below(3),  below(4)};
    const Text settings = fmt::format("DeprMtd = '{}', DeprMtdTax = '{}', Annualized = {}, AgeInMo = 1 + {} / 2.0, "
                                      "AgeInMoTax = 1 + {}, FV_Comm1 = {}, "
                                      "FV_Tax2 = 0.01, GLGroupID = '{}', UnderCons = {:d}",
                                      1 + dice[0], 1 + dice[1], dice[2], dice[3], dice[4], dice[5],
                                      std::array{"FULL", "CUT", "PRO"}.at(dice[6]), dice[12] == 0);
    const Text details =
        fmt::format("Qty = 1 + {}, TrDate = TrDate + {}, AccDepr1 = {}, AccDeprTax2 = 7", dice[8], dice[9], dice[10]);
    return {"asset", asset(id, settings) +
                         enter(id, dice[11] == 0 ? "OPEN" : "ADD", period, id, 1000 + dice[7] / 100.0, details) +
                         approve(id)};
}

RandomWork::Step RandomWork::newTransaction(int period) {
    const Text id = anyOf("select FA_ID from FA_Item where Disposed = 0");
    if (id.empty())
        return newAsset(period);
    const double amount = (below(90000) - 10000) / 100.0;
    switch (below(5)) {
    case 0:
        return {"enter", enter(newId(), "DB", period, id, amount)};
    case 1:
        return {"enter", enter(newId(), "CR", period, id, amount)};
    case 2: {
        const Text from = anyOf("select DeptID from FA_Item where FA_ID = '" + id + "'");
        return {"enter", transfer(newId(), period, id, from, fmt::format("D{}", 1 + below(3)))};
    }
    default: {
        // As the form does, with the book value of the whole asset, which the database keeps up to date.
        const Text bookValue = fmt::format(
            "(NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax) = (select coalesce(max(NetBookValue1), 0), "
            "coalesce(max(NetBookValue2), 0), coalesce(max(NetBookValueTax1), 0), coalesce(max(NetBookValueTax2), 0) "
            "from FA_AssetBalance('{}', {}))",
            id, period);
        return {"enter",
                enter(newId(), "DSP", period, id, amount, fmt::format("Qty = {}, {}", 1 + below(2), bookValue))};
    }
    }
}

RandomWork::Step RandomWork::periodEnd(int period) {
    switch (below(6)) {
    case 0:
        return {"transfer balance", transferBalance(period)};
    case 1:
        return {"cancel", cancelDepreciation(period)};
    case 2:
        return {"post all", approveAll(period) + postAll(period)};
    case 3:
        return {"unpost all", unpostAll(period)};
    default: {
        const bool secondRun =
            !anyOf(fmt::format("select FA_ID from depreciated_balances where PeriodID = {}", period)).empty();
        return {"depreciate", depreciate(period, below(4) > 0), secondRun ? "" : cancelDepreciation(period)};
    }
    }
}

RandomWork::Step RandomWork::onAsset(int period) {
    // An asset in service from today, which the runs of a period that holds today must not have left out.
    const Text underConstruction = anyOf("select FA_ID from FA_Item where Added = 1 and UnderCons <> 0");
    if (!underConstruction.empty() && below(2) == 0)
        return {"release", fmt::format("update FA_Item set UnderCons = 0 where FA_ID = '{}';", underConstruction)};
    const Text id = anyOf("select FA_ID from FA_Item");
    if (id.empty())
        return newAsset(period);
    // Only an asset that is not added yet takes them all; an added one may only leave construction, once, which
    // gives it its Date to FA.
    const std::array<std::pair<Text, Text>, 8> changes{{{"GLGroupID", "'CUT'"},
                                                        {"GLGroupID", "'PRO'"},
                                                        {"DeptID", "'D2'"},
                                                        {"DeptID", "'D3'"},
                                                        {"LocationID", "'L2'"},
                                                        {"UnderCons", "1"},
                                                        {"UnderCons", "0"},
                                                        {"Date_To_FA", "'2001-02-10'"}}};
    const auto& change = changes.at(below(8));
    const auto set = [&](const Text& value) {
        return fmt::format("update FA_Item set {} = {} where FA_ID = '{}';", change.first, value, id);
    };
    const Text before =
        anyOf(fmt::format("select quote_nullable({}) from FA_Item where FA_ID = '{}'", change.first, id));
    return {"asset change", set(change.second), set(before)};
}

RandomWork::Step RandomWork::onTransaction(int period) {
    // Undone after a run of its period or a later one, which may have gone without what it gives back.
    const Text depreciated = anyOf(fmt::format(
        "select TrNo from FA_Trans where Approved = 1 and PeriodID between {} and (select max(PeriodID) from "
        "depreciated_periods) and TransCode <> 20",
        period));
    if (!depreciated.empty() && below(4) == 0)
        return {"undo after a run", unpost(depreciated) + unapprove(depreciated)};
    // Those of the period before are closed, and must be refused.
    const Text number = anyOf(fmt::format("select TrNo from FA_Trans where Void_ = 0 and PeriodID >= {}",
                                          below(10) == 0 ? period - 1 : period));
    if (number.empty())
        return newTransaction(period);
    const Text state = anyOf("select Approved + Posted from FA_Trans where TrNo = '" + number + "'");
    const bool backwards = below(4) == 0;
    if (state == "0")
        return backwards ? Step{"void", change(number, "Void_ = 1")}
                         : Step{"approve", approve(number), unapprove(number)};
    if (state == "1")
        return backwards ? Step{"unapprove", unapprove(number)} : Step{"post", post(number), unpost(number)};
    return {"unpost", unpost(number)};
}

Text RandomWork::anyOf(const Text& query) {
    const sql::Result result = connection_.execute(query + " order by 1");
    return result.empty() ? Text() : result.text(below(result.rows()), 0);
}

} // namespace kestrova::test
