// Opening, paging, sorting and searching the lists that grow with the company, and the memory that scrolling takes.
#include "measuring.h"
#include "sql/session.h"
#include "wemba/list_pages.h"
#include "wemba/window_manager.h"

#include <unistd.h>

#include <fstream>

namespace kestrova::bench {
namespace {

// What one measurement needs to open a list: the procedure to perform, the request it is performed
// with, and the name of the list control that is then read, paged and sorted.
struct Subject {
    std::string name;
    Call procedure;
    RequestCode request = RequestNone;
    std::string list = "?LIST";
};

const Subject AssetList{"asset list", TFAITEM};
const Subject AdditionList{"addition list", TFA_ADDITION, RequestNone, "?ADDITION:LIST"};

// The entity is set inside the wrapped call, so it is in place again at each reopening, whatever
// has been opened in between.
Subject lookup(const std::string& name, const Call& procedure) {
    return {name,
            [procedure] {
                FAT2.EntityID = "MFG";
                procedure();
            },
            RequestSelect};
}

const Subject AdditionLookup = lookup("lookup for an addition", SELECTFAITEMADD);
const Subject DisposalLookup = lookup("lookup for a disposal", SELECTFAITEMDISP);
// Wrapped in a lambda because this procedure takes arguments, while a Call takes none.
const Subject TransferLookup = lookup("lookup for a transfer", [] { SELECTFAITEMTRF(*Date::of(9999, 1, 1), "HQ"); });

/// A list that opens again whenever it is closed. So the time to connect, which would hide any difference, is left out.
class OpenList {
public:
    // The procedure passed to the user never returns by itself: each time one window closes, the
    // loop performs the next. A list that fits on one page is refused, since paging through it
    // would measure nothing.
    OpenList(const Subject& subject, const std::string& company) : list_(subject.list) {
        workOn(company);
        user.open([subject] {
            while (true)
                WindowManager::Perform(subject.request, subject.procedure);
        });
        if (!state().moreAfter)
            throw std::runtime_error(subject.name + " has too few rows to measure");
    }

    const ListState& state() const { return user.control(list_).list; }
    // Escape ends the present Perform, and the loop started in the constructor goes straight on to
    // the next one.
    void reopen() { user.key(Key::Escape); }
    void scroll(int direction) { user.scroll(direction, list_); }
    void sortBy(const ColumnHead& column) { user.clickHeader(column.text, list_); }

    /// Five pages from each end.
    void page() {
        // Each end counts as one page and is followed by four scrolls away from it, so the two
        // rounds make 2 x (1 + 4) = 10 pages, the ten that the report names.
        for (const auto& [end, direction] : {std::pair{Command::Last, -1}, {Command::First, 1}}) {
            user.toolbar(end);
            for (int pages = 1; pages < 5; ++pages)
                scroll(direction);
        }
    }

    // Public so that the searches can type into the locator and press Enter themselves.
    User user;

private:
    std::string list_;
};

void measureOpeningAndPaging(const Subject& subject, const Companies& companies) {
    const auto timesOn = [&](const std::string& company) {
        OpenList list(subject, company);
        // The braces fix the order: the openings are timed first, and the paging then runs in the
        // window that the last of them left open.
        return std::pair{best([&] { return seconds([&] { list.reopen(); }); }),
                         best([&] { return seconds([&] { list.page(); }); })};
    };
    const auto small = timesOn(companies.small);
    const auto large = timesOn(companies.large);
    report(subject.name + ": opening / with 1,000", large.first, small.first, 2);
    report(subject.name + ": ten pages / with 1,000", large.second, small.second, 2);
}

/// Reports what the user's action takes against the queries for its pages, sent again on a connection of their own.
void measureAgainstBare(const std::string& what, const Call& prepare, const Call& action) {
    // Starting from the largest double lets the first try run, as 0 times it is 0. After that the
    // least time decides: at 0.5 s the loop ends after four tries, since 4 x 0.5 is not below 2,
    // while at 1 ms it goes on to the cap of 200.
    double window = std::numeric_limits<double>::max();
    double bare = window;
    // A query of a millisecond is disturbed by any other work, and needs many tries for its least time; a slow one
    // varies little, so the tries end once they have taken two seconds.
    for (int tries = 0; tries < 200 && tries * window < 2; ++tries) {
        // Prepared before the log position is taken and the clock started, so neither the time nor
        // the statements of the preparation count.
        prepare();
        const Statements statements;
        window = std::min(window, seconds(action));
        // The limit of one row more than a page picks the page queries out of whatever else the
        // action sent. When there is none, this throws rather than comparing with nothing.
        const auto pages = statements.containing(fmt::format(" limit {}", ListPages::PageSize + 1));
        // The two minima are kept separately and may come from different tries.
        bare = std::min(bare, seconds([&] {
                            for (const auto& page : pages)
                                sql::session().execute(page.text);
                        }));
    }
    report(what + " / bare query", window, bare, 2);
}

void measureSortingAndSearching(const Subject& subject, const std::string& company) {
    OpenList list(subject, company);
    // The heads and the row are copied, because the loop below reopens the list and so replaces
    // the state they are read from.
    const std::vector<ColumnHead> columns = list.state().heads;
    // The last row shown supplies a value for each column, so a search looks for something that
    // the list does hold. Cells and heads stand in the same order, which is why one counter serves
    // both.
    const Cells sought = list.state().rows->back();
    for (std::size_t place = 0; const ColumnHead& column : columns) {
        const std::string& cell = sought[place++];
        // A new window for each column, so that none starts from the order in which the column
        // before it was sorted.
        list.reopen();
        measureAgainstBare(
            fmt::format("{}: sorting up and down by {}", subject.name, column.text), [] {},
            [&] {
                list.sortBy(column);
                list.sortBy(column);
            });
        // Columns of icons have no text to search for. For the others the locator is filled in as
        // preparation and Enter alone is timed; an empty cell is replaced by X, so that there is
        // something to look for.
        if (!column.icons)
            measureAgainstBare(
                fmt::format("{}: searching by {}", subject.name, column.text),
                [&] { list.user.type("?LOCATOR", cell.empty() ? "X" : cell); }, [&] { list.user.key(Key::Enter); });
    }
}

// The first number in statm is the total size and the second the resident size, both in pages, so
// the second read overwrites the first. With pages of 4,096 bytes, 25,000 of them give 102.4 MB.
double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Scrolls until the last row shown reaches the wanted count or the list ends: for 1,000 rows it
// stops at a first row of 980 with 20 rows shown. The memory is read while the window is still
// open, so what the list holds is counted.
double megabytesAfterScrolling(const std::string& company, int rows) {
    OpenList list(AssetList, company);
    while (list.state().moreAfter && list.state().firstRow + std::ssize(*list.state().rows) < rows)
        list.scroll(1);
    return residentMegabytes();
}

} // namespace

// The small company goes first, because the resident size is that of the whole process and need
// not shrink when a window closes. In the other order the small figure could contain what the
// large list had taken.
void measureMemory(const Companies& companies) {
    const double small = megabytesAfterScrolling(companies.small, 1'000);
    const double large = megabytesAfterScrolling(companies.large, 100'000);
    report("memory after scrolling through 100,000 rows / through 1,000", large, small, 1.2, "MB");
    report("the same / 200 MB", large, 200, 1, "MB");
}

void measureLists(const Companies& companies) {
    for (const Subject& subject : {AssetList, AdditionLookup, DisposalLookup, TransferLookup, AdditionList})
        measureOpeningAndPaging(subject, companies);
    // Sorting and searching are compared with their own bare queries, so the large company is
    // enough here.
    for (const Subject& subject : {AssetList, DisposalLookup, AdditionList})
        measureSortingAndSearching(subject, companies.large);
}

} // namespace kestrova::bench
