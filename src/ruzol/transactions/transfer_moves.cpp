/*
 * Runs the three moves of a transfer from one table, in which each kind pairs its window controls
 * with its file, key, description, lookup and fetch test. SetUp hooks the same callbacks to every
 * kind: unticking a box empties both values, accepting it shows or hides them, and an edited value
 * must pass CheckValue. The fetch tests leave their row in the shared file buffers, from which the
 * descriptions are then taken. The form hears of changed old values through onSourceChange_.
 */
#include "ruzol/transactions/transfer_moves.h"

#include "ruzol/ruzol.h"
#include "ruzol/shared/caretaker_check.h"
#include "ruzol/transactions/approval.h"
#include "ruzol/transactions/transfer_checks.h"

namespace kestrova::ruzol {
namespace {

bool FetchDepartment(const std::string& id) {
    return FAD.Fetch(id);
}

// The location must be fetched first, since LocationIsOfOtherSite judges the one in FAL.
bool FetchLocationOfSite(const std::string& id) {
    return FAL.Fetch(id) && !LocationIsOfOtherSite();
}

bool FetchCaretakerOfEntity(const std::string& id) {
    return FetchCaretaker(id, FAT.EntityID);
}

void Clear(MoveValueControls& value) {
    value.id.variable().clear();
    value.description.clear();
}

void FollowBox(MoveControls& move) {
    show({move.from.id, move.from.lookup, move.from.descriptionShown, move.to.id, move.to.lookup}, !move.box.blank());
    // What has been approved cannot be written, so it is not tidied either.
    if (move.box.blank() && !move.to.id.blank() && !ApprovalLock())
        Clear(move.to);
}

} // namespace

TransferMoves::TransferMoves(WindowManager& form, TransferWindow& w, std::function<void()> onSourceChange)
    : form_(form), w_(w), onSourceChange_(std::move(onSourceChange)),
      kinds_{{{w.department, FAD, FAD.DeptID, FAD.Description, SELECTFADEPT, FetchDepartment},
              {w.location, FAL, FAL.LocationID, FAL.Description, [] { SELECTFALOCATION(TypeSiteID()); },
               FetchLocationOfSite},
              {w.caretaker, KVEM, KVEM.EmployeeID, KVEM.EmpName, [] { SELECTKVEMPLOYEE(FAT.EntityID); },
               FetchCaretakerOfEntity}}} {
    // The callbacks keep references to the elements of kinds_ and to this object, so it must stay
    // where it was built for as long as the form can call them.
    for (const Kind& kind : kinds_)
        SetUp(kind);
}

void TransferMoves::SetUp(const Kind& kind) {
    MoveControls& move = kind.controls;
    form_.OnEdited(move.box, [this, &move] { Untick(move); });
    form_.OnAccepted(move.box, [&move] { FollowBox(move); });
    form_.AddLookup(move.from.lookup, kind.key, kind.lookup);
    form_.AddLookup(move.to.lookup, kind.key, kind.lookup);
    form_.OnEdited(move.from.id, [this, &kind, &move] { return CheckValue(kind, move.from, move.to); });
    form_.OnEdited(move.to.id, [this, &kind, &move] { return CheckValue(kind, move.to, move.from); });
}

void TransferMoves::Untick(MoveControls& move) {
    if (!move.box.blank())
        return;
    Clear(move.from);
    Clear(move.to);
    onSourceChange_();
}

// A blank value passes before the comparison, so two blanks do not count as equal. With D1 as the
// old value, entering D1 as the new value clears the new one and stops at it, leaving the old one
// alone.
Level TransferMoves::CheckValue(const Kind& kind, MoveValueControls& value, const MoveValueControls& other) {
    const Variable& id = value.id.variable();
    if (id.blank()) {
        value.description.clear();
        return Level::Proceed;
    }
    if (id == other.id.variable() || !kind.fetchFitting(id.value().text())) {
        Clear(value);
        return form_.StopAt(value.id);
    }
    value.description.assign(kind.description.value());
    if (&value == &kind.controls.from)
        onSourceChange_();
    return Level::Proceed;
}

void TransferMoves::ShowTicked() {
    for (const Kind& kind : kinds_)
        FollowBox(kind.controls);
}

void TransferMoves::ShowDescriptions() {
    for (const Kind& kind : kinds_)
        for (MoveValueControls* value : {&kind.controls.from, &kind.controls.to}) {
            // Fetch has to come before the description is read, since that is a field of the row
            // just fetched. An unticked box or an unknown id gives an empty description.
            const bool known = !kind.controls.box.blank() && kind.table.Fetch(value->id.variable());
            value->description.assign(known ? kind.description.value() : Value());
        }
}

void TransferMoves::CaretakerEntityCheck() {
    // If neither caretaker is linked to the entity, both are cleared and the new one is selected
    // last.
    for (MoveValueControls* caretaker : {&w_.caretaker.from, &w_.caretaker.to})
        if (!caretaker->id.blank() && !KVEM2.Fetch(caretaker->id.variable(), FAT.EntityID)) {
            Clear(*caretaker);
            w_.select(caretaker->id);
        }
}

bool TransferMoves::HasNewValues() {
    for (const Kind& kind : kinds_)
        if (MoveControls& move = kind.controls; !move.box.blank() && move.to.id.blank()) {
            w_.select(move.to.id);
            return false;
        }
    return true;
}

Controls TransferMoves::Boxes() const {
    return {w_.department.box, w_.location.box, w_.caretaker.box};
}

Controls TransferMoves::OldValues() const {
    return Values(&MoveControls::from);
}

Controls TransferMoves::NewValues() const {
    return Values(&MoveControls::to);
}

Controls TransferMoves::Values(MoveValueControls MoveControls::*side) const {
    Controls controls;
    for (const Kind& kind : kinds_)
        controls.insert(controls.end(), {(kind.controls.*side).id, (kind.controls.*side).lookup});
    return controls;
}

} // namespace kestrova::ruzol
