#pragma once

#include "wemba/ditto.h"

namespace kestrova::wemba {

/// Runs the update form of the record in a table's buffer. The window's default button is its OK.
///
/// Insert starts from a blank record. Delete is confirmed and done without the window ever showing. View, as which a
/// call without a request counts too, lets nothing be changed and always answers cancelled.
/// OK runs its handlers, then accepts every field once more, then completes; each of them can stop it, and the form
/// then stays open with what was typed.
class FormManager : public WindowManager {
public:
    FormManager(std::string procedureName, Window& managed, FileManager& primary);

    /// Without them the window keeps its own title.
    void SetTitles(std::string insert, std::string change, std::string view = "View Record");
    /// A new record's field starts with what the source holds then.
    void Prime(Variable& field, const Variable& source);
    /// OK stops at the first of these that is blank, without a message.
    void Require(const std::vector<std::reference_wrapper<BoundControl>>& controls);
    /// Runs when OK is pressed, before the pass over all fields.
    void OnOk(Handler handler) { OnAccepted(*window.defaultButton, std::move(handler)); }

    FileManager& Primary;
    bool InsertAllowed = true;
    bool DeleteAllowed = true;

protected:
    /// Carries out a delete, or primes a new record. An override refuses a request by giving Stop instead of calling
    /// it.
    virtual Level PrimeUpdate();
    virtual void PrimeFields();
    /// Writes the record and closes the form; Stop when the database refuses.
    virtual Level TakeCompleted();
    /// Whether Cancel has to ask first.
    virtual bool HasChanges() const;

    Level Prepare() override;
    Level TakeEvent(const Event& event) override;
    Level TakeCloseEvent() override;

private:
    Level DeleteRecord();
    Level TakeViewEvent(const Event& event);

    Ditto ditto_;
    std::vector<std::pair<Variable*, const Variable*>> primed_;
    std::vector<Value> asOpened_;
};

} // namespace kestrova::wemba
