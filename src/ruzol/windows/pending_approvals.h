/*
 * Builds the window that lists pending transactions beside the details of one, with buttons
 * captioned for approving one or all. The search bar and list stand at the left; at the right come
 * the kind's name, a sheet of tabs and the subject of the transaction. Many controls are bound to
 * fields of the shared records FAT and GLO, while the Local ones carry values of their own that
 * have to be assigned. The details are there to be read, so they are displays or read-only
 * controls.
 */
#pragma once

#include "ruzol/windows/transfer.h"

namespace kestrova::ruzol {

/// A move of a transfer, to be read. The prompt of the old value stays when the value is hidden.
struct PendingMove {
    // `tickedFromTo` must hold the tick, the old value and the new value, in that order. The stem
    // is joined straight to "Old" and "New", so a space has to come with it: " Location" gives
    // "Old Location:" and "New Location:".
    PendingMove(const std::string& what, const std::string& promptStem, const Fields& tickedFromTo)
        : box(tickedFromTo[0], "Transfer " + what, {.readOnly = true}),
          fromPrompt("?" + upper(tickedFromTo[1].get().name()) + ":PROMPT", "Old" + promptStem + ":"),
          from(tickedFromTo[1], "", "@s10"), to(tickedFromTo[2], "New" + promptStem + ":", "@s10") {}

    // The old value's prompt has a cell of its own, which is why `from` is built with an empty
    // prompt.
    Item line() { return cells(box, fromPrompt, from, to); }

    Check box;
    Label fromPrompt;
    Display from;
    Display to;
};

/// The transaction's amounts in both books and both company currencies. The suffix goes on their use-names.
struct PendingAmounts {
    // One window holds two sets of these amounts, and the suffix keeps their names apart: "" gives
    // "?GLO:CCY1" and ":2" gives "?GLO:CCY1:2". Both sets are bound to the same fields.
    explicit PendingAmounts(const std::string& suffix)
        : code1(GLO.CCY1, "", "@s3", {.name = "?GLO:CCY1" + suffix}),
          amount1(FAT.NetAmt1, "", "@n-25.2", {.name = "?FAT:NETAMT1" + suffix}),
          tax1(FAT.NetAmt1Tax, "", "@n-25.2", {.name = "?FAT:NETAMT1TAX" + suffix}),
          code2(GLO.CCY2, "", "@s3", {.name = "?GLO:CCY2" + suffix}),
          amount2(FAT.NetAmt2, "", "@n-25.2", {.name = "?FAT:NETAMT2" + suffix}),
          tax2(FAT.NetAmt2Tax, "", "@n-25.2", {.name = "?FAT:NETAMT2TAX" + suffix}) {}

    /// Further lines stand between the heads and the amounts.
    Item table(const std::vector<Item>& further = {}) {
        // With `further` empty, the amounts come right under the heads. `subject()` passes one
        // line, the transaction's own currency and amount.
        return form(cells("", "", row(stretch(), "Commercial Values"), row(stretch(), "Tax Values")), further,
                    cells(code1, amount1, tax1), cells(code2, amount2, tax2));
    }

    Display code1;
    Display amount1;
    Display tax1;
    Display code2;
    Display amount2;
    Display tax2;
};

// Derives from Window and not FormWindow, so it has no OK button, and its constructor sets no
// default button.
struct PendingApprovalWindow : Window {
    SearchBar search;
    List list{"?LIST",
              {{"Date", "@d6-", FAT.TrDate}, {"No", "@s15", FAT.TrNo}, {"Manual Ref.", "@s25", FAT.TrManualRef}}};
    Button approve{"?APPROVE", "Appro&ve"};
    Button approveAll{"?APPROVEALL", "Approve &All"};
    Button exit{"?CLOSE", "E&xit", {.image = "Exit.gif"}};

    Local<Display> kindName{"?LOC:TRANSNAME", "", "@s24", {.heading = true}};
    Sheet sheet;

    Tab generalTab{"?GENERAL:TAB", "General"};
    Display date{FAT.TrDate, "Date/Time:", "@d6-"};
    Display time{FAT.TrTime, "", "@t4"};
    Display type{FAT2.Description, "Type:", "@s40"};
    Display rateId{FAT.XRPeriod, "Rate ID:", "@n-14"};
    Display number{FAT.TrNo, "No:", "@s15"};
    Display manualRef{FAT.TrManualRef, "Manual Ref.:", "@s25"};
    Display otherRef{FAT.TrManualRef2, "Other Ref.:", "@s25"};
    Local<Display> contraCode{"?GLCOACODE", "Contra Account:", "@s100", {.width = 25}};
    Local<Display> contraDescription{"?GLCOALONGDESC", "", "@s100", {.width = 40}};

    Tab oldNewTab{"?OLDNEW:TAB", "Old and New"};
    // The order matters: `tabs()` picks these by index 0 to 2 to make the lines of the tab. A move
    // added here must also be added there.
    std::array<PendingMove, 3> moves{
        {{"Department", " Department", {FAT.XferDept_, FAT.OldFADept, FAT.NewFADept}},
         {"Location", " Location", {FAT.XferLoc_, FAT.OldFALoc, FAT.NewFALoc}},
         {"Caretaker", "CaretakerID", {FAT.XferCaretaker_, FAT.OldCaretakerID, FAT.NewCaretakerID}}}};

    Tab ratesTab{"?EXCHANGERATES:TAB", "Exchange Rates"};
    Group commercialGroup{"?COMMERCIAL:GROUP", "Commercial"};
    // `rateId` on the General tab is bound to the same field, so this second control is given a
    // name ending in ":2".
    Display commercialId{FAT.XRPeriod, "RateID:", "@n-14", {.name = "?FAT:XRPERIOD:2"}};
    // Not bound to FAT: `describe` has to be called with a rate ID to fill it, separately for this
    // book and for `taxRate`.
    RateDisplays commercialRate{""};
    Group taxGroup{"?TAX:GROUP", "Tax"};
    Display taxId{FAT.XRPeriodTax, "RateID:", "@n-14"};
    RateDisplays taxRate{"TAX"};

    Tab bookValueTab{"?BOOKVALUE:TAB", "Book Value"};
    PendingAmounts bookValue{""};

    Tab remarksTab{"?REMARKS:TAB", "Remarks"};
    TextBox remarks{FAT.Remarks, "Remarks:", "@s255", {.readOnly = true, .width = 50}};

    Tab extraFieldsTab{"?EXTRAFIELD:TAB", "Extra Fields"};
    Display string1{FAT.String1, "String1:", "@s80", {.width = 40}};
    Display string2{FAT.String2, "String2:", "@s80", {.width = 40}};
    Display string3{FAT.String3, "String3:", "@s80", {.width = 40}};
    Display string4{FAT.String4, "String4:", "@s80", {.width = 40}};
    Display numeric1{FAT.Numeric1, "Numeric1:", "@n10.2"};
    Display date1{FAT.Date1, "Date1:", "@d6-"};

    // Has the same columns as the line list of the transfer form, apart from the description's
    // heading.
    List lines{"?DTL_LIST", TransferLineColumns("Description")};

    Group assetGroup{"?FAINFO:GROUP", "Fixed Asset Information"};
    Display asset{FAT.FA_ID, "ID:", "@s30"};
    Local<Display> description{"?FADESC", "Description:", "@s255", {.width = 50}};
    Local<Display, Decimal> quantity{"?FAQTY", "Quantity", "@n10.2"};
    Local<Display> unit{"?FAUNIT", "", "@s10"};

    Group additionGroup{"?GROUPADD"};
    Display currency{FAT.CurrencyID, "", "@s3"};
    Display amount{FAT.NetAmt, "", "@n-25.2"};
    PendingAmounts companyAmounts{":2"};

    Group valueGroup{"?GROUPDISP"};
    Display valueCurrency{FAT.CurrencyID, "Dispose Value:", "@s3", {.name = "?FAT:CURRENCYID:2"}};
    Display value{FAT.NetAmt, "", "@n-25.2", {.name = "?FAT:NETAMT:2"}};
    // The names without a suffix and with ":2" are taken by `bookValue` and `companyAmounts`, so
    // this third display of GLO.CCY1 ends in ":3".
    Display code1{GLO.CCY1, "", "@s3", {.name = "?GLO:CCY1:3"}};
    // This value and `value2` are Local, so moving to another FAT record does not by itself supply
    // them.
    Local<Display, Decimal> value1{"?DISPVAL1", "", "@n-25.2"};
    Display code2{GLO.CCY2, "", "@s3", {.name = "?GLO:CCY2:3"}};
    Local<Display, Decimal> value2{"?DISPVAL2", "", "@n-25.2"};

    PendingApprovalWindow() : Window("Pending Approval") {
        cancelButton = &exit;
        // Runs in the constructor's body, when the members exist, because `tabs()` and `subject()`
        // place them.
        arrange(column(row(column(row(search.items(), stretch()), list), column(kindName, tabs(), subject())),
                       row(approve, approveAll, stretch(), exit)));
    }

private:
    Item tabs() {
        return sheet(
            generalTab(form(row(date, time), type, rateId, number, manualRef, otherRef, contraCode, contraDescription)),
            oldNewTab(form(moves[0].line(), moves[1].line(), moves[2].line())),
            ratesTab(row(commercialGroup(form(commercialId, commercialRate.lines())),
                         taxGroup(form(taxId, taxRate.lines())))),
            bookValueTab(bookValue.table()), remarksTab(form(remarks)),
            extraFieldsTab(form(string1, string2, string3, string4, numeric1, date1)));
    }

    /// The lines of a transfer, or the asset and the amounts of any other kind.
    Item subject() {
        // The list and the three groups are all put in the column, whatever the kind. Nothing is
        // chosen here, so fitting the window to a kind means hiding parts of this layout.
        return column(lines, assetGroup(form(asset, description, row(quantity, unit))),
                      additionGroup(companyAmounts.table({cells(currency, amount)})),
                      valueGroup(form(cells(valueCurrency, value), cells(code1, value1), cells(code2, value2))));
    }
};

} // namespace kestrova::ruzol
