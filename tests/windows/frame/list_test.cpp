// What every list does, shown on the department list and its picker.
#include "support/window_test.h"

#include <set>

namespace kestrova::test {
namespace {

constexpr std::size_t Departments = 1000;

struct LongList : WindowTest {
    /// Many rows share a description and a third have no cost center, so that paging has ties and nulls to get past.
    LongList() : WindowTest(Contents::Suite) {
        database.execute("insert into FA_Department select to_char(n, 'FM\"D\"0000'), 'Floor ' || n % 7, 3,"
                         " (array['ADM', 'SALES'])[n % 3] from generate_series(1, 1000) n");
    }

    std::string selectedId() const { return user.selectedRow().substr(0, 5); }
};

TEST_F(LongList, ScrollsThroughEveryRowInAnyOrderHoldingOnlyAFew) {
    user.open(TFADEPARTMENT);
    for (const char* header : {"Description", "Cost Center", "Cost Center"}) {
        user.clickHeader(header);
        std::set<std::string> seen;
        for (bool more = true; more; user.scroll(1)) {
            const auto ids = user.column("Department ID");
            seen.insert(ids.begin(), ids.end());
            more = user.control("?LIST").list.moreAfter;
        }
        EXPECT_EQ(seen.size(), Departments) << header;
        EXPECT_LE(user.rows().size(), 300U);
    }
    user.key(Key::Home);
    EXPECT_EQ(user.selectedRow(), "D0998|Floor 4|Sales");
}

TEST_F(LongList, KeysMoveAcrossPagesAndAChangeKeepsThePlace) {
    user.open(TFADEPARTMENT);
    user.key(Key::End);
    for (int page = 0; page < 30; ++page)
        user.key(Key::PageUp);
    user.key(Key::Down);
    EXPECT_EQ(selectedId(), "D0551");

    user.key(Key::DoubleClick);
    user.enter("?FAD:DEPTID", "A");
    user.choose("?LOC:CCID", "Sales");
    user.press("?OK");
    EXPECT_EQ(selectedId(), "D0552");
}

TEST_F(LongList, LocatorNarrowsToTheBeginningOfTheSortColumn) {
    database.execute("insert into FA_Department values ('жук', 'a_b\\c'), ('X', 'axb')");
    user.open(TFADEPARTMENT);
    const std::vector<std::pair<const char*, std::size_t>> byId{
        {"d099", 10}, {"%1000", 1}, {"ЖУ", 1}, {"'", 0}, {"0", 0}};
    for (const auto& [text, count] : byId) {
        user.enter("?LOCATOR", text);
        EXPECT_EQ(user.rows().size(), count) << text;
    }
    user.clickHeader("Description");
    user.enter("?LOCATOR", "a_b\\");
    EXPECT_THAT(user.column("Department ID"), ElementsAre("жук"));
    user.press("?BUTTONLOCATORCLEAR");
    EXPECT_TRUE(user.control("?LIST").list.moreAfter);
}

TEST_F(LongList, LookupOpensOnTheCallersValueAndLeavesTheWholeRow) {
    std::string costCenter;
    const auto lookUp = [&] {
        FAD.DeptID = "D0499";
        TFAITEMDEPT();
        costCenter = FAD.CCID;
    };
    user.open(lookUp, RequestSelect);
    EXPECT_EQ(selectedId(), "D0499");
    user.key(Key::Down);
    user.key(Key::DoubleClick);
    EXPECT_EQ(user.response(), ResponseCompleted);
    EXPECT_EQ(costCenter, "SALES");

    user.open(lookUp, RequestSelect);
    user.key(Key::Escape);
    EXPECT_EQ(user.response(), ResponseCancelled);
    EXPECT_EQ(costCenter, "");
}

} // namespace
} // namespace kestrova::test
