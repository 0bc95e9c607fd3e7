#include "ruzol/transactions/approval_tab.h"

#include "ruzol/shared/rights.h"

namespace kestrova::ruzol {
namespace {

constexpr const char* ApproveCaption = "&Approve";

} // namespace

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
    rule_ = ReadApprovalRule(OnError::Box(settings_.prefixes.rule)).value_or(ApprovalRule{});
    pane_.ruleGroup.show(rule_.key != 0);
    if (rule_.key == 0)
        return;
    KVA.Fetch(FAT2.AppSetID);
    pane_.setName.setCaption(KVA.Description);
    pane_.order.setCaption(!rule_.sequential ? "Not Sequential"
                                             : (rule_.byGroup ? "Sequential, Group" : "Sequential, No Group"));
    pane_.quorum.setCaption(rule_.partial ? fmt::format("Partial, Minimal = {}", rule_.minimal) : "Not Partial");
}

void ApprovalTab::FollowSelection() {
    selected_ = {FAT1.ApproverNo, FAT1.GroupNo};
    selectedLogin_ = FAT1.ApproverID.get();
    pane_.approve.setCaption(FAT1.Approved == 1 ? "&Unapprove" : ApproveCaption);
    if (KVP.Fetch(GLO.CURRENTPERIOD))
        pane_.approve.enable(KVP.FA_Status == 0 && MayActOnSelected());
}

bool ApprovalTab::MayActOnSelected() const {
    const bool own = settings_.approverIgnoresCase ? equalIgnoringCase(FAT1.ApproverID.get(), GLO.CURRENTLOGIN.get())
                                                   : FAT1.ApproverID == GLO.CURRENTLOGIN;
    const bool mayAct = FAT1.Approved == 1 ? own || IsSupervisor() : own && MayApproveKind(kind_);
    return manager_.Request == RequestChange && FAT.Void_ != 1 && mayAct;
}

Level ApprovalTab::TakeEvent(const Event& event) {
    if (event.is(Event::Accepted, pane_.approve))
        pane_.approve.caption() == ApproveCaption ? Approve() : Unapprove();
    return Level::Proceed;
}

/// Any save, here or in another window, may have chosen the approvers anew since the row was selected.
bool ApprovalTab::SelectedStillBelongsTo(const std::string& login) {
    if (FAT1.Fetch(FAT.SiteID, FAT.Sys, selected_.number) && FAT1.GroupNo == selected_.group &&
        equalIgnoringCase(FAT1.ApproverID.get(), login))
        return true;
    RefuseChangedApprovers();
    ShowApprovers();
    return false;
}

void ApprovalTab::Approve() {
    // Before the form stores what was typed, which reads the row back with whatever another desk has changed.
    const SeenFigures seen = SeenInBuffer(seenLines_);
    if (HoldsApproveRight(kind_) && HasFinalNumber() && subject_.MayApprove(Approving::OnTab) &&
        SelectedStillBelongsTo(GLO.CURRENTLOGIN.get()) &&
        ApprovalSequenceCheck(rule_, selected_, OnError::Box(settings_.prefixes.allowedToApprove)) &&
        subject_.MayApproveInTurn(Approving::OnTab)) {
        WriteApprovalAsSeen(selected_, seen);
        subject_.ShowStored();
    }
}

void ApprovalTab::Unapprove() {
    if (FAT.Posted == 1)
        return Message("Access denied !|Cannot unapprove posted transaction.", "Error", IconError);
    if (subject_.MayUnapprove() && SelectedStillBelongsTo(selectedLogin_) &&
        UnapproveSequenceCheck(rule_, selected_, OnError::Box(settings_.prefixes.allowedToUnapprove)) &&
        subject_.MayUnapproveInTurn()) {
        WriteUnapproval(selected_);
        subject_.ShowStored();
    }
}

void ApprovalTab::ImmediateApprove() {
    // What was just saved, and is all that the approver has seen.
    const SeenFigures seen = SeenInBuffer(seenLines_);
    const auto approver = FetchOwnApprover();
    if (!approver || !HoldsApproveRight(kind_))
        return;
    const auto rule = ReadApprovalRule(OnError::Box(settings_.prefixes.immediateRule));
    if (rule && HasFinalNumber() && subject_.MayApprove(Approving::Immediately) &&
        ApprovalSequenceCheck(*rule, *approver, OnError::Box(settings_.prefixes.immediateAllowed)) &&
        subject_.MayApproveInTurn(Approving::Immediately))
        WriteApprovalAsSeen(*approver, seen);
}

} // namespace kestrova::ruzol
