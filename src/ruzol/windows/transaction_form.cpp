/*
 * Builds the parts that transaction forms share and puts them together. A kind supplies the title,
 * the caption for immediate approval and the number of the first extra lookup. A derived window
 * passes its first tabs, often made by `generalPage` and `ratesPage`, to `arrangeTransaction`,
 * which appends the common tabs and the bottom row.
 */
#include "ruzol/windows/transaction_form.h"

namespace kestrova::ruzol {
namespace {

// The first lookup has no number in its name: 1 gives "?CALLLOOKUP" and 2 gives "?CALLLOOKUP:2".
std::string LookupName(int number) {
    return number == 1 ? "?CALLLOOKUP" : fmt::format("?CALLLOOKUP:{}", number);
}

} // namespace

// The book stands last in the type's name but in the middle of the dates' names: "TAX" gives
// "?XRTYPETAX", "?XRTAXFROM" and "?XRTAXTO".
RateDisplays::RateDisplays(const std::string& book)
    : type("?XRTYPE" + book, "Rate Type:", "@s5"), from("?XR" + book + "FROM", "From/To Date:", "@d6-"),
      to("?XR" + book + "TO", "", "@d6-") {}

// KVX3 is one record shared by both books, so the fetch has to come right before its fields are
// read.
void RateDisplays::describe(const Variable& rateId) {
    KVX3.Fetch(rateId);
    type.value = KVX3.XRType;
    from.value = KVX3.Date1;
    to.value = KVX3.Date2;
}

RateControls::RateControls(Variable& field, const std::string& book, bool disabled)
    : RateDisplays(book), id(field, "Rate ID:", "@n-14", {.disabled = disabled}) {}

// Lookup numbers run on from `firstLookup`: with 3, text 1 gets "?CALLLOOKUP:3" and text 4 gets
// "?CALLLOOKUP:6".
ExtraTextControls::ExtraTextControls(int number, Variable& field, FAHeader& values, int firstLookup)
    : group(fmt::format("?EXTRAFIELDGROUP{}", number)),
      entry(field, fmt::format("String{}:", number), "@s80", {.width = 25}),
      lookup(entry, {.name = LookupName(firstLookup + number - 1)}),
      description(values.Description, "", "@s255", {.width = 30}) {}

// The four texts use separate FAHeader objects, so that their descriptions can be shown side by
// side.
ExtraFieldsPane::ExtraFieldsPane(int firstLookup)
    : texts{{{1, FAT.String1, FAH, firstLookup},
             {2, FAT.String2, FAH1, firstLookup},
             {3, FAT.String3, FAH2, firstLookup},
             {4, FAT.String4, FAH3, firstLookup}}} {}

Item ExtraFieldsPane::contents() {
    return form(
        all(texts[0].line(), texts[1].line(), texts[2].line(), texts[3].line(), numberGroup(number), dateGroup(date)));
}

TransactionWindow::TransactionWindow(const TransactionKind& kind)
    : FormWindow(kind.form.title), extraFields(kind.form.firstExtraLookup),
      immediate("?IMMEDIATEAPPROVE", kind.form.immediateCaption) {}

Item TransactionWindow::generalPage(const std::vector<Item>& further) {
    return generalTab(form(row(date, time), type, row(rate.id, rate.lookup), number, manualRef, otherRef, further));
}

Item TransactionWindow::ratesPage() {
    return ratesTab(row(commercialGroup(form(rateShown, rate.lines())),
                        taxGroup(form(row(taxRate.id, taxRate.lookup), taxRate.lines()))));
}

void TransactionWindow::arrangeTransaction(const std::vector<Item>& firstTabs, const Item& below) {
    arrange(column(sheet(firstTabs, remarksTab(remarks.contents()), extraFieldsTab(extraFields.contents()),
                         approvalTab(approval.contents())),
                   below, row(immediate, stretch(), ok, cancel)));
}

} // namespace kestrova::ruzol
