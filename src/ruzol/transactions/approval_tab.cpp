/*
 * Keeps a form's approver list, rule captions and single approve button in step with the
 * transaction in FAT. Selecting a row copies it into selected_ and fixes the button's mode;
 * pressing the button acts on that copy, once SelectedTurn has read the row again. The form's own
 * tests are reached through subject_, and are handed to ApproveAsSeen as steps. TakeSeenLines has
 * to run whenever the form shows new lines, because seenLines_ is part of what an approval is held
 * to.
 */
#include "ruzol/transactions/approval_tab.h"

#include "ruzol/shared/rights.h"

namespace kestrova::ruzol {

ApprovalTab::ApprovalTab(WindowManager& form, ApprovalPane& pane, const TransactionKind& kind, ApprovalSubject& subject)
    : WindowComponent(form), pane_(pane), kind_(kind), settings_(kind.form), subject_(subject),
      approvers_(form, pane.list, FAT1) {
    approvers_.SetOrder(FAT1.ApproverNo);
    approvers_.OnSelection([this] { FollowSelection(); });
}

void ApprovalTab::Open() {
    pane_.approve.enable(manager_.Request == RequestChange);
    ShowApprovers();
}

void ApprovalTab::ShowApprovers() {
    if (manager_.Request == RequestChange)
        ShowRule();
    approvers_.SetGlobalFilter(sql::format("FAT1.SiteID = {} and FAT1.Sys = {}", FAT.SiteID, FAT.Sys));
}

void ApprovalTab::ShowRule() {
    // A rule that cannot be read is shown like no rule at all: its key is 0, which hides the
    // group.
    rule_ = ReadApprovalRule(OnError::Box(settings_.prefixes.rule)).value_or(ApprovalRule{});
    pane_.ruleGroup.show(rule_.key != 0);
    if (rule_.key == 0)
        return;
    pane_.setName.setCaption(rule_.setName);
    // Grouping matters under a sequential rule alone: with sequential false and byGroup true the
    // caption is still Not Sequential.
    pane_.order.setCaption(!rule_.sequential ? "Not Sequential"
                                             : (rule_.byGroup ? "Sequential, Group" : "Sequential, No Group"));
    pane_.quorum.setCaption(rule_.partial ? fmt::format("Partial, Minimal = {}", rule_.minimal) : "Not Partial");
}

void ApprovalTab::FollowSelection() {
    // A copy, because SelectedTurn reads FAT1 again and compares the fresh row with this one.
    selected_ = {FAT1.ApproverNo, FAT1.GroupNo, FAT1.ApproverID.get(), FAT1.Approved == 1};
    mode_ = selected_.approved ? Mode::Unapproving : Mode::Approving;
    pane_.approve.setCaption(mode_ == Mode::Unapproving ? "&Unapprove" : "&Approve");
    if (KVP.Fetch(GLO.CURRENTPERIOD))
        pane_.approve.enable(KVP.FA_Status == 0 && MayActOnSelected());
}

bool ApprovalTab::MayActOnSelected() const {
    const bool own = settings_.approverIgnoresCase ? equalIgnoringCase(FAT1.ApproverID.get(), GLO.CURRENTLOGIN.get())
                                                   : FAT1.ApproverID == GLO.CURRENTLOGIN;
    // A supervisor may take back somebody else's approval but not give one: an approved row asks
    // for own or supervisor, an unapproved row for own and the kind's right.
    const bool mayAct = FAT1.Approved == 1 ? own || IsSupervisor() : own && MayApproveKind(kind_);
    return manager_.Request == RequestChange && FAT.Void_ != 1 && mayAct;
}

Level ApprovalTab::TakeEvent(const Event& event) {
    if (event.is(Event::Accepted, pane_.approve))
        mode_ == Mode::Approving ? Approve() : Unapprove();
    return Level::Proceed;
}

/// Any save, here or in another window, may have chosen the approvers anew since the row was selected.
std::optional<Turn> ApprovalTab::SelectedTurn() {
    // The number alone does not identify the row. If number 2 was selected for one login and now
    // belongs to another login or group, the step refuses, shows the new list and ends the
    // approval.
    if (FAT1.Fetch(FAT.SiteID, FAT.Sys, selected_.number) && FAT1.GroupNo == selected_.group &&
        equalIgnoringCase(FAT1.ApproverID.get(), selected_.login))
        return Turn{selected_, rule_};
    RefuseChangedApprovers();
    ShowApprovers();
    return std::nullopt;
}

void ApprovalTab::Approve() {
    // Before the form stores what was typed, which reads the row back with whatever another desk has changed.
    const SeenFigures seen = SeenInBuffer(seenLines_);
    // The turn is a step, not a value read beforehand: the kind's tests run first and may store
    // the form, which can change the approvers.
    if (ApproveAsSeen(kind_, seen,
                      {.kindTests = [this] { return subject_.MayApprove(Approving::OnTab); },
                       .turn = [this] { return SelectedTurn(); },
                       .inTurn = [this] { return subject_.MayApproveInTurn(Approving::OnTab); },
                       .turnError = OnError::Box(settings_.prefixes.allowedToApprove)}))
        subject_.ShowStored();
}

void ApprovalTab::Unapprove() {
    if (FAT.Posted == 1)
        return Message("Access denied !|Cannot unapprove posted transaction.", "Error", IconError);
    if (!subject_.MayUnapprove())
        return;
    const auto turn = SelectedTurn();
    if (turn && MayUnapproveInTurn(*turn, OnError::Box(settings_.prefixes.allowedToUnapprove)) &&
        subject_.MayUnapproveInTurn()) {
        // The form is refreshed whatever the write gives, so that it shows what the database
        // holds.
        WriteUnapproval(turn->approver);
        subject_.ShowStored();
    }
}

/// The login approves their own row only, and says nothing when they have none.
void ApprovalTab::ImmediateApprove() {
    // What was just saved, and is all that the approver has seen.
    const SeenFigures seen = SeenInBuffer(seenLines_);
    // Asked before the steps, since the kind's tests come ahead of the turn and would otherwise
    // run for a login without a row.
    if (OwnApprover())
        ApproveAsSeen(kind_, seen,
                      {.kindTests = [this] { return subject_.MayApprove(Approving::Immediately); },
                       .turn = [this] { return OwnTurn(OnError::Box(settings_.prefixes.immediateRule)); },
                       .inTurn = [this] { return subject_.MayApproveInTurn(Approving::Immediately); },
                       .turnError = OnError::Box(settings_.prefixes.immediateAllowed)});
}

} // namespace kestrova::ruzol
