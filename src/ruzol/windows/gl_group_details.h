/*
 * Shows the GL accounts that a group uses for an entity, as a list and as two forms that differ in
 * how an account is typed. GroupAccounts() drives all three: each of its entries becomes a column
 * in the list and an AccountRow in a form. A derived form hands arrangeAccounts() its entity field
 * and the choice between code and ID.
 */
#pragma once

#include "ruzol/reference/group_accounts.h"
#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct GlDetailListWindow : ListWindow {
    GlDetailListWindow() : ListWindow("GL Group Detail", columns(), {.exit = "Exit"}) {}

private:
    // Static because it supplies an argument to the base constructor, before the window exists.
    static std::vector<Column> columns() {
        std::vector<Column> all{{"ID", "@s10", FAG1.ID}, {"Entity ID", "@s10", FAG1.EntityID}};
        for (const GroupAccount& account : GroupAccounts())
            all.push_back({account.header, "@s100", account.listChart.Code});
        return all;
    }
};

/// One account in a detail form: what the user types to name it, its "...", and what the chart says of it.
struct AccountRow {
    GroupAccount account;
    Var<std::string> code{account.codeName};
    Var<std::string> description{account.descriptionName};

    Entry typedCode{code, account.prompt, "@s100", {.width = 20}};
    Entry typedId{account.id, account.header + ":", "@n-14"};
    // Refers to an entry inside the same object. A copied row would still point at the original's
    // entry, so rows are built in place in a deque, which does not move them.
    Entry& typed;
    // Members are initialized in declaration order, so typed must stay above this line. The name
    // derives from typedId even when the code is typed.
    LookupButton lookup{typed, {.name = typedId.name() + ":CL"}};
    Display shownCode{code, "", "@s100", {.width = 20}};
    Display shownDescription{description, "", "@s101", {.width = 45}};

    enum NamedBy { Code, Id };

    AccountRow(GroupAccount which, NamedBy namedBy)
        : account(std::move(which)), typed(namedBy == Code ? typedCode : typedId) {}

    // A typed code is followed by the description alone; a typed ID also needs the code shown
    // beside it.
    Item line() {
        return &typed == &typedCode ? row(typed, lookup, shownDescription)
                                    : row(typed, lookup, shownCode, shownDescription);
    }
};

/// What the two detail forms have in common.
struct GlDetailWindow : FormWindow {
    Entry groupId{FAG1.ID, "ID:", "@s10", {.readOnly = true}};
    std::deque<AccountRow> accounts;

protected:
    GlDetailWindow() : FormWindow("GL Group Detail") {}

    void arrangeAccounts(const Item& entity, AccountRow::NamedBy namedBy) {
        std::vector<Item> lines;
        for (const GroupAccount& account : GroupAccounts())
            lines.push_back(accounts.emplace_back(account, namedBy).line());
        arrangeGeneral(form(groupId, entity, lines));
    }
};

struct GlDetailFormWindow : GlDetailWindow {
    Drop entity{FAG1.EntityID, "Entity ID:", "@s50", {.name = "?ENTITYSTR"}};

    GlDetailFormWindow() { arrangeAccounts(entity, AccountRow::Code); }
};

struct OlderGlDetailFormWindow : GlDetailWindow {
    Entry entity{FAG1.EntityID, "Entity ID:", "@s10"};
    LookupButton entityLookup{entity};

    OlderGlDetailFormWindow() { arrangeAccounts(row(entity, entityLookup), AccountRow::Id); }
};

} // namespace kestrova::ruzol
