#pragma once

#include "ruzol/transactions/kinds.h"
#include "ruzol/windows/remarks.h"

namespace kestrova::ruzol {

/// The type of one book's rate, and the dates between which it holds.
struct RateDisplays {
    /// The book is "" or "TAX", as it stands in the use-names.
    explicit RateDisplays(const std::string& book);

    std::vector<Item> lines() { return {type, row(from, to)}; }
    /// They are blank when there is no such rate.
    void describe(const Variable& rateId);

    Local<Display> type;
    Local<Display, Date> from;
    Local<Display, Date> to;
};

/// The same with the rate ID, which can be chosen.
struct RateControls : RateDisplays {
    RateControls(Variable& field, const std::string& book, bool disabled);

    Entry id;
    LookupButton lookup{id};
};

/// An extra text field, with the description that its value list gives.
struct ExtraTextControls {
    ExtraTextControls(int number, Variable& field, FAHeader& values, int firstLookup);

    Item line() { return group(row(entry, lookup, description)); }

    Group group;
    Entry entry;
    LookupButton lookup;
    Display description;
};

struct ExtraFieldsPane {
    explicit ExtraFieldsPane(int firstLookup);

    Item contents();

    Group all{"?EXTRAFIELDGROUP"};
    std::array<ExtraTextControls, 4> texts;
    Group numberGroup{"?EXTRAFIELDGROUP5"};
    Entry number{FAT.Numeric1, "Numeric1:", "@n10.2"};
    Group dateGroup{"?EXTRAFIELDGROUP6"};
    Entry date{FAT.Date1, "Date1", "@d6-"};
};

struct ApprovalPane {
    Item contents() { return row(list, column(ruleGroup(setName, order, quorum), stretch(), buttons(approve))); }

    List list{"?APPROVER:LIST",
              {iconColumn("A", FAT1.Approved, "~yes3.ico"),
               {"Group No", "@n3", FAT1.GroupNo},
               {"No", "@n-7", FAT1.ApproverNo},
               {"ApproverID", "@s12", FAT1.ApproverID},
               {"Approved Date", "@d6-", FAT1.ApprovedDate}}};
    Group ruleGroup{"?GROUP4", "Approval Set Information", {.hidden = true}};
    Label setName{"?STRING16"};
    Label order{"?STRING14"};
    Label quorum{"?STRING15"};
    Button approve{"?APPROVE", "&Approve"};
};

/// What the forms of all kinds have. A kind's window adds its own controls and arranges the whole:
///     arrangeTransaction({generalPage(), ratesPage(), bookValueTab(...)}, assetGroup(...));
struct TransactionWindow : FormWindow {
    explicit TransactionWindow(const TransactionKind& kind);

    Tab generalTab{"?GENERAL:TAB", "General"};
    Entry date{FAT.TrDate, "Date/Time:", "@d6-"};
    Entry time{FAT.TrTime, "", "@t4"};
    Drop type{FAT.TrType, "Type:", "@s40", {.name = "?FATRTYPE"}};
    RateControls rate{FAT.XRPeriod, "", true};
    Entry number{FAT.TrNo, "No:", "@s15"};
    Entry manualRef{FAT.TrManualRef, "Manual Ref.:", "@s25"};
    Entry otherRef{FAT.TrManualRef2, "Other Ref.:", "@s25"};

    Tab ratesTab{"?EXCHANGERATES:TAB", "Exchange Rates"};
    Group commercialGroup{"?COMMERCIAL:GROUP", "Commercial"};
    Display rateShown{FAT.XRPeriod, "Rate ID:", "@n-14", {.name = "?FAT:XRPERIOD:2"}};
    Group taxGroup{"?TAX:GROUP", "Tax"};
    RateControls taxRate{FAT.XRPeriodTax, "TAX", false};

    Tab remarksTab{"?REMARKS:TAB", "Remarks"};
    RemarksPane remarks{KVAR.Number, KVAR.Remarks};
    Tab extraFieldsTab{"?EXTRAFIELD:TAB", "Extra Fields"};
    ExtraFieldsPane extraFields;
    Tab approvalTab{"?APPROVAL:TAB", "Approval"};
    ApprovalPane approval;

    Local<Check, int> immediate;

protected:
    /// The header, followed by further lines of the kind's own.
    Item generalPage(const std::vector<Item>& further = {});
    Item ratesPage();
    /// The tabs of remarks, extra fields and approval follow the kind's first ones. `below` stands under them all.
    void arrangeTransaction(const std::vector<Item>& firstTabs, const Item& below);
};

} // namespace kestrova::ruzol
