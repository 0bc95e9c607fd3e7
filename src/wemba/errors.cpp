/*
 * Shows errors in message boxes titled with the name of the running procedure. The manager of the
 * thread's running procedure comes first, then the program's choice, then a built-in one, so there
 * is a manager even before start-up. RunningProcedure objects nest as calls do, and must end in
 * reverse order on the thread that made them.
 */
#include "wemba/errors.h"

#include "runtime/message.h"
#include "sql/session.h"

#include <atomic>
#include <utility>

namespace kestrova::wemba {
namespace {

std::atomic<ErrorClass*> chosenDefault = nullptr;
thread_local ErrorClass* ofRunningProcedure = nullptr;

} // namespace

ErrorStatusClass& ErrorClass::OwnStatus() {
    thread_local ErrorStatusClass status;
    return status;
}

void ErrorClass::Throw(Id error) const {
    switch (error) {
    case DeleteNotAllowed:
        return Show("Records cannot be deleted here.");
    case InsertNotAllowed:
        return Show("Records cannot be added here.");
    case RecordGone:
        return Show("The record no longer exists: someone else has deleted it or changed its ID.");
    }
}

void ErrorClass::Throw(const sql::Error& error) const {
    Show(sql::explain(error));
}

void ErrorClass::Show(const std::string& text) const {
    const std::string procedure = GetProcedureName();
    runtime::Message(text, procedure.empty() ? "Error" : "Error in " + procedure, runtime::IconError);
}

ErrorClass& DefaultErrors() {
    static ErrorClass own;
    ErrorClass* chosen = ofRunningProcedure != nullptr ? ofRunningProcedure : chosenDefault.load();
    return chosen != nullptr ? *chosen : own;
}

void SetDefaultErrors(ErrorClass* errors) {
    chosenDefault = errors;
}

// The name is saved from the manager being entered, since that is the one whose name the body
// overwrites.
RunningProcedure::RunningProcedure(ErrorClass& errors, const std::string& name)
    : callersErrors_(std::exchange(ofRunningProcedure, &errors)), callersName_(errors.GetProcedureName()) {
    errors.SetProcedureName(name);
}

RunningProcedure::~RunningProcedure() {
    // The exchange gives back the manager being left, so the saved name returns to where it came
    // from.
    std::exchange(ofRunningProcedure, callersErrors_)->SetProcedureName(callersName_);
}

} // namespace kestrova::wemba
