/*
 * Tests whether a transfer and its lines may be saved, approved, voided or unapproved, and shows
 * the reason when one may not. The tests read the transaction in FAT, its type in FAT2 and the
 * current line in FAT4, so those buffers must be filled first. Queries that return a text become
 * an Answer through Found, which keeps a failed query apart from an empty one. Approving, voiding
 * and unapproving need a definite No, whereas the tests of editing and saving are stopped only by
 * a definite Yes.
 */
#include "ruzol/transactions/transfer_checks.h"

#include "ruzol/transactions/asset_checks.h"
#include "ruzol/windows/structure.h"

#include <algorithm>
#include <optional>

namespace kestrova::ruzol {
namespace {

/// A query whose answer, if it has one, is a text. Nothing when it fails.
std::optional<std::string> TextAnswer(const std::string& query, const OnError& onError) {
    Var<std::string> answer;
    if (!SqlPassThrough(answer, query, onError))
        return std::nullopt;
    return answer.get();
}

// No value means Failed, an empty text No, and a text such as "A1" Yes.
Answer Found(const std::optional<std::string>& answer) {
    return !answer ? Answer::Failed : answer->empty() ? Answer::No : Answer::Yes;
}

/// Names the first disposed line asset in the refusal, in place of its {}.
Answer RefuseDisposedLineAsset(fmt::format_string<std::string> refusal) {
    // Gives the lowest ID among the disposed assets. A null Disposed counts as not disposed, and
    // the join passes over lines whose asset does not exist.
    const auto asset = TextAnswer(
        sql::format("select first a.FA_ID from DBA.FA_TransDtl as a join DBA.FA_Item as b on (b.FA_ID = a.FA_ID)"
                    " where a.SiteID={} and a.Sys={} and isnull(b.Disposed,0)=1 order by 1",
                    FAT.SiteID, FAT.Sys),
        OnError::Box());
    if (Found(asset) == Answer::Yes)
        Refuse(fmt::format(refusal, std::string(*asset)));
    return Found(asset);
}

// The numbers go to the database function as its mode, so they must not be changed here alone.
enum CheckMode { OfLine = 1, BeforeVoiding = 3, BeforeUnapproving = 4 };

/// Shows the database's objection, if it has one.
Answer TransferCheckError(CheckMode mode, int lineNo = 0, const std::string& assetId = {}) {
    // Voiding and unapproving concern the whole transaction and leave line and asset at their
    // defaults; only OfLine passes them.
    const auto objection = TextAnswer(sql::format("select DBA.FA_TransferCheckError({},{},{},{},{})", FAT.SiteID,
                                                  FAT.Sys, lineNo, assetId, static_cast<int>(mode)),
                                      OnError::Box("Check error  = "));
    if (Found(objection) == Answer::Yes)
        Refuse(*objection, "Error", IconInfo);
    return Found(objection);
}

bool HasNewValue(const Move& move) {
    // Refuse gives false after showing the message, so the first missing value ends the tests.
    return !move.lacksNew() || Refuse(fmt::format("Cannot approve transaction with missing Fixed Asset {}", move.name));
}

} // namespace

std::array<Move, 3> Moves() {
    // The order decides which missing value is named first: department, location, then caretaker.
    return {{{FAT.XferDept_, FAT.OldFADept, FAT.NewFADept, FAI.DeptID, "New Department"},
             {FAT.XferLoc_, FAT.OldFALoc, FAT.NewFALoc, FAI.LocationID, "New Location"},
             {FAT.XferCaretaker_, FAT.OldCaretakerID, FAT.NewCaretakerID, FAI.CaretakerID, "Caretaker ID"}}};
}

std::string TypeSiteID() {
    return FAT2.SiteID;
}

bool LocationIsOfOtherSite() {
    // With the setting at 1, a type without a site makes every location count as another site's.
    // With any other setting, none does.
    return GLO.FAFILTERFALOCATIONBYSITEID == 1 && (TypeSiteID().empty() || FAL.SiteID != TypeSiteID());
}

bool HasLineAssetsToApprove() {
    // Looks for a line whose asset ID is not in FA_Item. A failed query does not pass either.
    const std::string lineWithoutAsset =
        sql::format("select 1 where exists(select 1 from DBA.FA_TransDtl as dtl where dtl.SiteID={} and dtl.Sys={}"
                    " and not exists(select 1 from DBA.FA_Item where FA_ID=dtl.FA_ID))",
                    FAT.SiteID, FAT.Sys);
    return RefuseIf(Probe(lineWithoutAsset, OnError::Stop()), MissingAsset);
}

bool HasUndisposedLineAssetsToApprove() {
    return RefuseDisposedLineAsset(R"(Cannot approve transaction because item "{}" has been disposed!)") == Answer::No;
}

bool TransferLineTests() {
    // Missing assets are tested first, because the test for disposed ones cannot see them.
    return HasLineAssetsToApprove() && std::ranges::all_of(Moves(), HasNewValue) && HasUndisposedLineAssetsToApprove();
}

bool HasUndisposedLineAssetsToSave() {
    // Unlike the test for approval, this one lets a failed query pass, so only an asset known to
    // be disposed holds up the save.
    return RefuseDisposedLineAsset(R"(Cannot use item "{}" because it has been disposed!)") != Answer::Yes;
}

bool TransferMayBeVoided() {
    return TransferCheckError(BeforeVoiding) == Answer::No;
}

bool TransferMayBeUnapproved() {
    return TransferCheckError(BeforeUnapproving) == Answer::No;
}

bool LineMayTakeAsset() {
    // Asks about the line in FAT4 as it stands in the buffer. Here too, only an actual objection
    // refuses the asset.
    return TransferCheckError(OfLine, FAT4.LineNo, FAT4.FA_ID) != Answer::Yes;
}

} // namespace kestrova::ruzol
