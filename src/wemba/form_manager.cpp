/*
 * Takes a record form from its request to its answer. Prepare() locks the controls for a view,
 * carries out a delete, or blanks and primes a new record; a change works on what the caller has
 * left in the buffer. After that TakeEvent() steers OK through the handlers, the pass over all
 * fields and the write, where each step runs only if the one before it let it. Closing asks first
 * if there are unsaved changes, then reverts the buffer.
 */
#include "wemba/form_manager.h"

#include <algorithm>

namespace kestrova::wemba {

FormManager::FormManager(std::string procedureName, Window& managed, FileManager& primary)
    : WindowManager(std::move(procedureName), managed), Primary(primary), ditto_(*this, ProcedureName(), primary) {
    // The request is settled here so that SetTitles() and Prepare() find it final.
    if (Request == RequestNone || Request == RequestSelect)
        Request = RequestView;
}

void FormManager::SetTitles(std::string insert, std::string change, std::string view) {
    window.title = std::move(Request == RequestInsert ? insert : (Request == RequestChange ? change : view));
}

void FormManager::Prime(Variable& field, const Variable& source) {
    primed_.emplace_back(&field, &source);
}

void FormManager::Require(const std::vector<std::reference_wrapper<BoundControl>>& controls) {
    // The handler keeps a reference to the control, which must live as long as the form, and tests
    // it at each press of OK.
    for (BoundControl& control : controls)
        OnOk([this, &control] { return control.blank() ? StopAt(control) : Level::Proceed; });
}

Level FormManager::Prepare() {
    if (Request != RequestView)
        return PrimeUpdate();
    for (Control* control : window.controls())
        if (dynamic_cast<BoundControl*>(control) != nullptr)
            control->setReadOnly();
    return Level::Proceed;
}

Level FormManager::PrimeUpdate() {
    if ((Request == RequestInsert && !InsertAllowed) || (Request == RequestDelete && !DeleteAllowed)) {
        Errors->Throw(Request == RequestInsert ? ErrorClass::InsertNotAllowed : ErrorClass::DeleteNotAllowed);
        return Level::Stop;
    }
    if (Request == RequestDelete)
        return DeleteRecord();
    if (Request == RequestInsert) {
        // Clearing comes first, as it would otherwise wipe out the primed values.
        Primary.Clear();
        PrimeFields();
    }
    return Level::Proceed;
}

void FormManager::PrimeFields() {
    for (const auto& [field, source] : primed_)
        field->assign(source->value());
}

Level FormManager::DeleteRecord() {
    if (Confirm("Are you sure you want to delete the selected record?", "Confirm Delete") && Primary.Delete())
        Response = ResponseCompleted;
    // The form ends either way; only the response tells the caller whether the record was deleted.
    return Level::End;
}

Level FormManager::TakeEvent(const Event& event) {
    if (Request == RequestView)
        return TakeViewEvent(event);
    // By now the fields are primed, so the primed values belong to the starting state and do not
    // count as the user's changes.
    if (event.kind == Event::OpenWindow)
        asOpened_ = Primary.Save().values;

    const Level level = WindowManager::TakeEvent(event);
    if (level != Level::Proceed || !event.is(Event::Accepted, *window.defaultButton))
        return level;
    return window.acceptAll() ? TakeCompleted() : Level::Stop;
}

Level FormManager::TakeViewEvent(const Event& event) {
    // OK on a viewed record closes it just as Cancel does, without a write.
    if (event.is(Event::Accepted, *window.defaultButton))
        return TakeCloseEvent();
    // A field's check may clear what it finds, and a viewed record is to be shown as it is.
    if (event.kind == Event::Accepted && dynamic_cast<BoundControl*>(event.control) != nullptr)
        return Level::Stop;
    return WindowManager::TakeEvent(event);
}

Level FormManager::TakeCompleted() {
    // A handler may already have stored the new record. It is then updated, as a second insert
    // would try to add it twice.
    if (!(Request == RequestInsert && !Primary.Stored() ? Primary.Insert() : Primary.Update()))
        return Level::Stop;
    ditto_.Remember();
    Close(ResponseCompleted);
    return Level::Proceed;
}

bool FormManager::HasChanges() const {
    const std::vector<Value> values = Primary.Save().values;
    const bool asOpened = std::equal(values.begin(), values.end(), asOpened_.begin(), asOpened_.end(), same);
    // Both tests are needed. A new record primed with a site differs from a blank one but not from
    // its opening state, and a record stored meanwhile differs from its opening state but has
    // nothing left to write. Neither brings up the question.
    return window.hasTypedText() || (Primary.Changed() && !asOpened);
}

Level FormManager::TakeCloseEvent() {
    if (Request != RequestView && HasChanges() && !Confirm("Discard the changes that you have made?", window.title))
        return Level::Stop;
    Primary.Revert();
    Close(ResponseCancelled);
    return Level::Proceed;
}

} // namespace kestrova::wemba
