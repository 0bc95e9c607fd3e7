/*
 * Builds the transaction list window to suit a kind of transaction. The kind decides the title,
 * the list's name, the columns, the tabs and whether there is a Post button. The columns are
 * computed first and handed to ListWindow, and the constructor's body then arranges the window
 * anew with its own buttons.
 */
#include "ruzol/windows/transaction_list.h"

namespace kestrova::ruzol {
namespace {

std::vector<Column> ColumnsOf(const TransactionKind& kind) {
    // Printed is tested as a number: 0 fails the test, while 1 or 3 passes.
    std::vector<Column> columns{iconColumn("A", FAT.Approved, "~yes3.ico"),
                                iconColumn("Pr", FAT.Printed, "~print.ico", [](Decimal times) { return times > 0; })};
    // Columns are appended in display order, so this one has to be added before the block that
    // follows. A kind of one asset without a system tab gets 13 columns; a kind with neither gets
    // 10.
    if (kind.ofOneAsset)
        columns.push_back(iconColumn("P", FAT.Posted, "~yes3.ico"));
    columns.insert(columns.end(), {iconColumn("V", FAT.Void_, "~WIZCNCL.ICO"),
                                   {"Site ID", "@s10", FAT.SiteID},
                                   {"Entity ID", "@s10", FAT.EntityID},
                                   {"Date", "@d6-", FAT.TrDate},
                                   {"Type", "@s5", FAT.TrType},
                                   {"No", "@s15", FAT.TrNo},
                                   {"Rate ID", "@n-14", FAT.XRPeriod},
                                   {"Other Ref.", "@s25", FAT.TrManualRef2}});
    if (kind.list.systemTab)
        columns.push_back({"Line No", "@n-7", FAT.LineNoManualRef2});
    if (kind.ofOneAsset)
        columns.insert(columns.end(), {{"FA ID", "@s30", FAT.FA_ID}, {"Description", "@s255", FAI.Description}});
    return columns;
}

} // namespace

TransactionListWindow::TransactionListWindow(const TransactionKind& kind)
    : ListWindow(kind.list.title, ColumnsOf(kind), {.sort = true, .listName = kind.list.listName}),
      sheet(kind.list.systemTab ? "?ADDITION" : "?SHEET1"),
      generalTab(kind.list.systemTab ? "?MANUAL:TAB" : "?TAB1", kind.list.systemTab ? "&General" : "General") {
    const Item tabs = kind.list.systemTab ? sheet(generalTab, systemTab) : sheet(generalTab);
    // An empty vector adds no button to the bar, so a single layout serves both cases.
    const std::vector<Item> posting = kind.ofOneAsset ? std::vector<Item>{post} : std::vector<Item>{};
    // The base constructor could not place these buttons, since members of the derived class are
    // built after it.
    arrange(column(header(), tabs, list, buttonBar(voidButton, posting, printGroup(print), reprintGroup, approve)));
}

} // namespace kestrova::ruzol
