#pragma once

#include "support/audit.h"
#include "support/window_test.h"

namespace kestrova::test {

inline Box refusal(std::string text, std::string caption = "Error") {
    return {std::move(text), std::move(caption), IconError};
}

/// The sample company in its open period, with the steps that the scenarios of all kinds of transaction take.
class TransactionTest : public WindowTest {
protected:
    /// Opens a list as that user, on the row that shows the cell if one is named.
    void openList(void (*list)(), const std::string& cell = {}, const std::string& login = "ADMIN");
    std::string listName() const;
    /// Opens a list, and in it the form of that row.
    void openForm(void (*list)(), const std::string& cell, const std::string& login = "ADMIN");
    /// Opens a list, and in it the form of a new transaction of the type with that description.
    void openNew(void (*list)(), const std::string& type);
    void enterAmount(const std::string& currency, const std::string& amount);
    /// Presses the form's button on that approver's row.
    void pressApprovalOf(const std::string& approver);
    /// Posts the list's selected row.
    void post();

    /// Those columns, joined by '|', of the transaction that was entered last.
    std::string newest(const std::string& columns);
    /// Its journal: account, side and both amounts.
    std::vector<std::string> newestJournal();
    std::vector<std::string> books() { return snapshotOfBooks(database.connection()); }
    void expectSoundBooks() { EXPECT_THAT(auditBooks(database.connection()), IsEmpty()); }
    /// Runs statements that the database's guards would refuse.
    void force(const std::string& statements);
    /// Has every call of a stored routine fail with "Out of order." until it is restored.
    void breakRoutine(const std::string& name);
    void restoreRoutine(const std::string& name);
};

} // namespace kestrova::test
