/*
 * Lays out the windows for additions, disposals and adjustments. AssetTransactionWindow holds the
 * controls they share and offers building blocks for the layout. Each derived window adds its own
 * controls and hands the whole to arrangeTransaction in its constructor body, by which time the
 * controls of both base and derived class exist. Entries given a field edit the FAT buffer, while
 * the Local controls are tied to no field of it.
 */
#pragma once

#include "ruzol/windows/transaction_form.h"

// The forms of the transactions that concern one asset.
namespace kestrova::ruzol {

/// A value in both books and both company currencies, each entry beside its currency's code.
struct FourAmounts {
    /// The fields come line by line. The suffixes tell the codes of the two books from others in the window.
    FourAmounts(const Fields& fields, const std::string& suffix, const std::string& taxSuffix, const Options& options)
        : code1(GLO.CCY1, "", "@s3", {.name = "?GLO:CCY1" + suffix}), amount1(fields[0], "", "@n-25.4", options),
          taxCode1(GLO.CCY1, "", "@s3", {.name = "?GLO:CCY1" + taxSuffix}), tax1(fields[1], "", "@n-25.4", options),
          code2(GLO.CCY2, "", "@s3", {.name = "?GLO:CCY2" + suffix}), amount2(fields[2], "", "@n-25.4", options),
          taxCode2(GLO.CCY2, "", "@s3", {.name = "?GLO:CCY2" + taxSuffix}), tax2(fields[3], "", "@n-25.4", options) {}

    // Gives one line per currency, commercial amount before tax amount. The fields must come in
    // that order: for the company amounts, NetAmt1 and NetAmt1Tax make the first line, NetAmt2 and
    // NetAmt2Tax the second.
    std::vector<Item> lines() { return {cells(code1, amount1, taxCode1, tax1), cells(code2, amount2, taxCode2, tax2)}; }

    Display code1;
    Entry amount1;
    Display taxCode1;
    Entry tax1;
    Display code2;
    Entry amount2;
    Display taxCode2;
    Entry tax2;
};

struct AssetTransactionWindow : TransactionWindow {
    // The picture is a parameter because the one for adjustments has a minus sign in it and the
    // one for additions and disposals has none.
    AssetTransactionWindow(const TransactionKind& kind, Picture amountPicture)
        : TransactionWindow(kind), amount(FAT.NetAmt, "", amountPicture) {}

    Group assetGroup{"?FAINFO:GROUP", "Fixed Asset Information"};
    Entry asset{FAT.FA_ID, "FA ID:", "@s30"};
    LookupButton assetLookup{asset};
    Local<Display> description{"?FADESC", "Description:", "@s255", {.width = 50}};
    /// What the asset holds. Only the adjustments show it.
    Local<Display, Decimal> heldQuantity{"?FAQTY", "Quantity:", "@n10.2"};
    Local<Display> unit{"?FAUNIT", "", "@s10"};

    Drop currency{FAT.CurrencyID, "", "@s3", {.name = "?CURRENCYID"}};
    Entry amount;
    Label commercialHead{"?PROMPT19", "Commercial Values"};
    Label taxHead{"?PROMPT20", "Tax Values"};
    FourAmounts companyAmounts{
        {FAT.NetAmt1, FAT.NetAmt1Tax, FAT.NetAmt2, FAT.NetAmt2Tax}, "", ":2", {.readOnly = true}};

protected:
    // The caller passes the quantity control, since additions and disposals enter FAT.Qty while
    // adjustments show heldQuantity.
    std::vector<Item> assetLines(Control& quantity) {
        return {row(asset, assetLookup), description, row(quantity, unit)};
    }
    Item bookHeads() { return cells("", "", commercialHead, "", taxHead); }
    /// The asset, over the amount and what it comes to in the company's currencies.
    Item assetAndAmounts(Control& quantity) {
        return assetGroup(form(assetLines(quantity)),
                          form(bookHeads(), cells(currency, amount), companyAmounts.lines()));
    }
};

struct AdditionWindow : AssetTransactionWindow {
    Group lineGroup{"?GROUPLINE"};
    Entry lineNo{FAT.LineNoManualRef2, "Line No:", "@n-7"};
    Group acquiredGroup{"?GROUPDATEACQUIRED"};
    Entry acquired{FAT.Date_Acquired, "Date Acquired:", "@d6-"};
    Entry quantity{FAT.Qty, "Quantity:", "@n10.2"};
    Group depreciationGroup{"?GROUPACCDEPR", "Accumulate Depreciation until Last Month"};
    // The suffixes keep these codes apart from those of companyAmounts, so the window has
    // ?GLO:CCY1, ?GLO:CCY1:2, ?GLO:CCY1:3 and ?GLO:CCY1:4. Unlike the company amounts, these are
    // not set to read-only.
    FourAmounts depreciation{{FAT.AccDepr1, FAT.AccDeprTax1, FAT.AccDepr2, FAT.AccDeprTax2}, ":3", ":4", {}};

    AdditionWindow() : AssetTransactionWindow(Addition, "@n25.4") {
        arrangeTransaction({generalPage({lineGroup(lineNo), acquiredGroup(acquired)}), ratesPage()},
                           column(assetAndAmounts(quantity), depreciationGroup(form(depreciation.lines()))));
    }
};

// Does without assetAndAmounts: the company amounts go to a tab of their own, and the two local
// values take their place beneath the amount.
struct DisposalWindow : AssetTransactionWindow {
    Tab bookValueTab{"?BOOKVALUE:TAB", "Book Value"};
    Entry quantity{FAT.Qty, "Quantity:", "@n_10.2"};
    Display code1{GLO.CCY1, "", "@s3", {.name = "?GLO:CCY1:3"}};
    Local<Display, Decimal> dispVal1{"?DISPVAL1", "", "@n-25.4"};
    Display code2{GLO.CCY2, "", "@s3", {.name = "?GLO:CCY2:3"}};
    Local<Display, Decimal> dispVal2{"?DISPVAL2", "", "@n-25.4"};

    DisposalWindow() : AssetTransactionWindow(Disposal, "@n25.4") {
        // The shared currency control is built with an empty prompt, so the line it begins gets
        // its name here.
        currency.setPrompt("Dispose Value:");
        arrangeTransaction({generalPage(), ratesPage(), bookValueTab(form(bookHeads(), companyAmounts.lines()))},
                           assetGroup(form(assetLines(quantity), cells(currency, amount), cells(code1, dispVal1),
                                           cells(code2, dispVal2))));
    }
};

struct AdjustmentWindow : AssetTransactionWindow {
    Local<Entry> contraCode{"?GLCOACODE", "Contra Account:", "@s20"};
    // Must be declared after contraCode, which it is built on.
    LookupButton contraLookup{contraCode, {.name = "?CALLLOOKUP"}};
    Local<Display> contraDescription{"?GLCOALONGDESC", "", "@s100", {.width = 50}};

    explicit AdjustmentWindow(const TransactionKind& kind) : AssetTransactionWindow(kind, "@n-25.4") {
        arrangeTransaction({generalPage({row(contraCode, contraLookup), contraDescription}), ratesPage()},
                           assetAndAmounts(heldQuantity));
    }
};

} // namespace kestrova::ruzol
