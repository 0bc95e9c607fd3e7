/*
 * Edits one asset on five tabs: identity, dates, values, extra fields and remarks. Most controls
 * are bound to FAI, while descriptions of linked rows come from the tables they belong to and the
 * remarks from FAIA. LinkedId bundles the ID, lookup button and description that such a link
 * needs. The constructor assembles the tabs from private helpers, which arrange members that
 * already exist and create no controls of their own.
 */
#pragma once

#include "ruzol/windows/depreciation_methods.h"
#include "ruzol/windows/remarks.h"

namespace kestrova::ruzol {

/// The id of a row of another table, its "..." and that row's description.
struct LinkedId {
    // lookupName may be left out, as location, entity and caretaker do. The picture is a parameter
    // because descriptions differ in length: @s255 for a location, @s50 for the others.
    LinkedId(Variable& field, std::string prompt, Variable& described, Picture picture, std::string lookupName = {})
        : id(field, std::move(prompt), "@s10"), lookup(id, {.name = std::move(lookupName)}),
          description(described, "", picture, {.width = 36}) {}

    Item line() { return row(id, lookup, description); }
    // Leaves the description as it is. The runtime:: qualifier is needed, since a bare disable
    // inside this class would find this method and not the free function.
    void disable() { runtime::disable({id, lookup}); }

    // Must be declared before lookup, which is built from it: initialization follows the order
    // here, not that of the constructor's list.
    Entry id;
    LookupButton lookup;
    Display description;
};

struct ItemFormWindow : FormWindow {
    Entry id{FAI.FA_ID, "FA ID:", "@s30"};
    Check added{FAI.Added, "Added", {.readOnly = true}};
    Check disposed{FAI.Disposed, "Disposed", {.readOnly = true}};
    Entry alternateId{FAI.AlternateID, "Alternate ID:", "@s50"};
    TextBox description{FAI.Description, "Description:", "@s255", {.width = 50}};
    LinkedId group{FAI.GroupID, "Group:", FAG2.Description, "@s50", "?CALLLOOKUP"};
    LinkedId category{FAI.CategoryID, "Category:", FAC.Description, "@s50", "?CALLLOOKUP:2"};
    LinkedId glGroup{FAI.GLGroupID, "GL Group:", FAG.Description, "@s50", "?CALLLOOKUP:3"};
    LinkedId department{FAI.DeptID, "Department:", FAD.Description, "@s50", "?CALLLOOKUP:4"};
    LinkedId location{FAI.LocationID, "Location:", FAL.Description, "@s255"};
    LinkedId entity{FAI.EntityID, "Entity:", KVE.Description, "@s50"};
    Check underConstruction{FAI.UnderCons, "Under Construction"};

    Tab datesTab{"?TAB:2", "Dates"};
    Entry registerDate{FAI.EntryDate_DATE, "Register Date:", "@d6-", {.readOnly = true}};
    Entry registerTime{FAI.EntryDate_TIME, "", "T4", {.readOnly = true}};
    Entry dateAcquired{FAI.Date_Acquired, "Date Acquired:", "@d6-", {.readOnly = true}};
    Entry dateToFa{FAI.Date_To_FA, "Date to FA:", "@d6-"};
    Entry dateDisposed{FAI.Date_Disposed, "Date Disposed:", "@d6-", {.readOnly = true}};
    // FAI stores the ID alone; the name beside it is read from KVEM.
    LinkedId caretaker{FAI.CaretakerID, "Caretaker:", KVEM.EmpName, "@s50"};
    Entry contactPerson{FAI.ContactPerson, "Contact Person:", "@s50"};

    // A doubled ampersand shows as one character, since a single one marks an access key, as in
    // "&History".
    Tab valuesTab{"?TAB:3", "Values && Methods"};
    Drop currency{FAI.OrgCurrencyID, "Original Price:", "@s3", {.name = "?ORGCURRENCYID", .readOnly = true}};
    Entry originalPrice{FAI.OriginalPrice, "", "@n-25.2", {.readOnly = true}};
    Check depreciate{FAI.Depreciate, "Depreciate"};
    Check annualized{FAI.Annualized, "Annualized"};
    Entry quantity{FAI.Qty, "Quantity:", "@n10.2", {.readOnly = true}};
    Drop unit{FAI.UnitID, "", "@s25", {.name = "?UNITID_"}};
    // This prompt speaks for both currency rows, so currency2 directly below has none.
    Display currency1{GLO.CCY1, "Salvage Values:", "@s3"};
    Entry salvage1{FAI.FV_Comm1, "", "@n-25.2"};
    Entry salvageTax1{FAI.FV_Tax1, "", "@n-25.2"};
    Display currency2{GLO.CCY2, "", "@s3"};
    Entry salvage2{FAI.FV_Comm2, "", "@n-25.2"};
    Entry salvageTax2{FAI.FV_Tax2, "", "@n-25.2"};
    // Has no prompt because values() writes the label into the grid as a cell of its own; the same
    // goes for method.
    Entry age{FAI.AgeInMo, "", "@n10.2"};
    Entry ageTax{FAI.AgeInMoTax, "", "@n10.2"};
    Drop method{FAI.DeprMtd, "", choices(DepreciationMethods)};
    Drop methodTax{FAI.DeprMtdTax, "", choices(DepreciationMethods)};

    Tab extraTab{"?TAB:4", "Extra Fields"};
    Entry string1{FAI.String1, "String 1:", "@s255", {.promptName = "?STRPROMPT1", .width = 50}};
    Entry string2{FAI.String2, "String 2:", "@s255", {.promptName = "?STRPROMPT2", .width = 50}};
    Entry string3{FAI.String3, "String 3:", "@s255", {.promptName = "?STRPROMPT3", .width = 50}};
    Entry string4{FAI.String4, "String 4:", "@s255", {.promptName = "?STRPROMPT4", .width = 50}};
    Entry numeric1{FAI.Numeric1, "Numeric 1:", "@n10.2", {.promptName = "?NUMPROMPT1"}};
    Entry numeric2{FAI.Numeric2, "Numeric 2:", "@n10.2", {.promptName = "?NUMPROMPT2"}};
    Entry numeric3{FAI.Numeric3, "Numeric 3:", "@n10.2", {.promptName = "?NUMPROMPT3"}};
    Entry numeric4{FAI.Numeric4, "Numeric 4:", "@n10.2", {.promptName = "?NUMPROMPT4"}};
    Entry date1{FAI.Date1, "Date 1:", "@d17", {.promptName = "?DATEPROMPT1"}};

    Tab remarksTab{"?TAB5", "Remarks"};
    // The pane brings its own layout, which contents() hands to the tab.
    RemarksPane remarks{FAIA.Number, FAIA.Remarks};

    ItemFormWindow() : FormWindow("Update the FA_Item File") {
        general.setCaption("ID && Grouping");
        // general is the base's tab, reused as the first one with a new caption. ok and cancel
        // stand outside the sheet, so they are not tied to a tab.
        arrange(column(sheet(general(identity()), datesTab(dates()), valuesTab(values()), extraTab(extraFields()),
                             remarksTab(remarks.contents())),
                       buttons(ok, cancel)));
    }

private:
    // A LinkedId is not itself a control, so line() turns it into an item for the form. The Added
    // and Disposed marks share the row of the ID and are read-only.
    Item identity() {
        return form(row(id, added, disposed), alternateId, description, group.line(), category.line(), glGroup.line(),
                    department.line(), location.line(), entity.line(), underConstruction);
    }

    Item dates() {
        return form(row(registerDate, registerTime), dateAcquired, dateToFa, dateDisposed, caretaker.line(),
                    contactPerson);
    }

    // Read the grid as four columns: label, currency, commercial, tax. The currency rows pass
    // three controls, the first bringing its own prompt; the age and method rows spell out their
    // label and leave the currency blank. Keep the columns in step when adding a row.
    Item values() {
        return form(row(currency, originalPrice), row(depreciate, annualized), row(quantity, unit),
                    cells("", "", "Commercial", "Tax"),       //
                    cells(currency1, salvage1, salvageTax1),  //
                    cells(currency2, salvage2, salvageTax2),  //
                    cells("Age in months:", "", age, ageTax), //
                    cells("Depreciation method:", "", method, methodTax));
    }

    Item extraFields() {
        return form(string1, string2, string3, string4, numeric1, numeric2, numeric3, numeric4, date1);
    }
};

} // namespace kestrova::ruzol
