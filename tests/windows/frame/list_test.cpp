// What every list does, shown on the department list and its picker.
#include "support/window_test.h"

#include <map>
#include <ranges>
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
        const std::string first = user.column("Department ID").front();
        std::set<std::string> seen;
        for (bool more = true; more; user.scroll(1)) {
            const auto ids = user.column("Department ID");
            seen.insert(ids.begin(), ids.end());
            more = user.control("?LIST").list.moreAfter;
        }
        EXPECT_EQ(seen.size(), Departments) << header;
        EXPECT_LE(user.rows().size(), 300U);
        // The pages let go of the first rows on the way down, and read them again on the way back up.
        while (user.control("?LIST").list.moreBefore)
            user.scroll(-1);
        EXPECT_EQ(user.column("Department ID").front(), first) << header;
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

// Every row keeps its number while the pages slide upwards, past ties and nulls, so that a click lands on the row
// clicked.
TEST_F(LongList, ScrollingUpNumbersEachRowOnceInAnyOrder) {
    user.open(TFADEPARTMENT);
    for (const char* header : {"Department ID", "Description", "Cost Center", "Cost Center"}) {
        if (header != std::string("Department ID"))
            user.clickHeader(header);
        user.key(Key::End);
        std::map<int, std::string> idAt;
        for (bool more = true; more; user.scroll(-1)) {
            const ListState& state = user.control("?LIST").list;
            const auto ids = user.column("Department ID");
            for (int row = 0; row < static_cast<int>(ids.size()); ++row)
                ASSERT_EQ(idAt.try_emplace(state.firstRow + row, ids[row]).first->second, ids[row]) << header;
            more = state.moreBefore;
        }
        EXPECT_EQ(idAt.size(), Departments) << header;
        EXPECT_EQ(idAt.rbegin()->first - idAt.begin()->first + 1, static_cast<int>(Departments)) << header;
        EXPECT_EQ(std::set<std::string>(std::views::values(idAt).begin(), std::views::values(idAt).end()).size(),
                  Departments);
        const std::string clicked = idAt.begin()->second;
        user.selectRow(clicked);
        EXPECT_EQ(selectedId(), clicked) << header;
    }
}

TEST_F(LongList, AReloadAfterScrollingUpStaysOnTheRowThroughChangesAboveIt) {
    user.open(TFADEPARTMENT);
    user.key(Key::End);
    for (int page = 1; page <= 6; ++page)
        user.scroll(-1);
    user.selectRow("D0700");
    EXPECT_EQ(selectedId(), "D0700");
    const auto numberOf = [&](const char* id) {
        const auto ids = user.column("Department ID");
        return user.control("?LIST").list.firstRow + static_cast<int>(std::ranges::find(ids, id) - ids.begin());
    };
    const int numberAbove = numberOf("D0600");

    // Someone else takes away rows above the selected one, among those held and before them, and adds one.
    database.execute("delete from FA_Department where DeptID between 'D0300' and 'D0309' or DeptID between 'D0650' and "
                     "'D0654'; insert into FA_Department values ('D0651A', 'Floor 9', 3, 'ADM')");
    user.toolbar(Command::Refresh);
    EXPECT_EQ(selectedId(), "D0700");
    EXPECT_EQ(numberOf("D0600"), numberAbove);
    const auto ids = user.column("Department ID");
    EXPECT_THAT(ids, testing::Contains("D0651A"));
    EXPECT_THAT(ids, testing::Not(testing::Contains("D0652")));
    user.selectRow("D0660");
    EXPECT_EQ(selectedId(), "D0660");
    user.key(Key::Up);
    EXPECT_EQ(selectedId(), "D0659");
}

// Read again, the stretch takes in a row that someone added above, and still holds the last row it held before.
TEST_F(LongList, AReloadAfterScrollingDownKeepsTheLastRowThroughAnAdditionAboveIt) {
    user.open(TFADEPARTMENT);
    user.scroll(1);
    const std::string last = user.column("Department ID").back();
    user.selectRow(last);

    database.execute("insert into FA_Department values ('D0010A', 'Floor 9', 3, 'ADM')");
    user.toolbar(Command::Refresh);
    EXPECT_EQ(selectedId(), last);
    EXPECT_THAT(user.column("Department ID"), testing::Contains("D0010A"));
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

// The toolbar acts on the window's list while the focus is in another of its controls.
TEST_F(LongList, TheToolbarMovesAndChangesInTheListWhileTheLocatorHasTheFocus) {
    user.open(TFADEPARTMENT);
    user.type("?LOCATOR", "D055");
    ASSERT_EQ(user.focus(), "?LOCATOR");
    EXPECT_THAT(user.frame().commands, testing::IsSupersetOf({Command::Down, Command::Insert, Command::Change}));
    user.toolbar(Command::Down);
    EXPECT_EQ(selectedId(), "D0551");
    user.toolbar(Command::Change);
    EXPECT_EQ(user.text("?FAD:DEPTID"), "D0551");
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
