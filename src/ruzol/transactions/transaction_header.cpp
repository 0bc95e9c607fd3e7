/*
 * Checks and fills the date, type, number and rate IDs of a transaction form. Choosing a type sets
 * the pace: it brings the entity, decides who gives the number, and looks up both rates for the
 * date. The type stays in the FAT2 buffer, where ManualNumbering and the handlers added later read
 * it. Checks ask the database and get yes, no or failed; a failure stops the field but leaves its
 * value, while a definite refusal clears it.
 */
#include "ruzol/transactions/transaction_header.h"

#include "ruzol/ruzol.h"
#include "ruzol/transactions/approval.h"

#include <algorithm>
#include <cctype>

namespace kestrova::ruzol {
namespace {

std::string lowercase(std::string text) {
    // Through unsigned char because std::tolower is undefined for negative values, which a plain
    // char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void ShowRate(RateControls& rate) {
    rate.describe(rate.id.variable());
}

} // namespace

TransactionHeader::TransactionHeader(WindowManager& form, TransactionWindow& w, const TransactionKind& kind, int system)
    : form_(form), w_(w), kind_(kind), system_(system), types_(form, w.type, FAT2, FAT2.Description, FAT2.TrType) {
    SetUpDate();
    SetUpType();
    SetUpRates();
    form.OnAccepted(w.number, [this] { return CheckNumber(); });
    // The type and number of a stored transaction are settled, so they can be entered only on a
    // new one.
    if (form.Request == RequestChange)
        disable({w.type, w.number});
}

void TransactionHeader::ShowRecord() {
    // The type must be read back into FAT2, since for a stored transaction no choice from the list
    // puts it there.
    FAT2.Fetch(FAT.TrType);
    ShowRate(w_.rate);
    ShowRate(w_.taxRate);
}

void TransactionHeader::SetUpDate() {
    // During the pass of OK the date is checked only for kinds that ask for it. Accepting the
    // field by itself checks it for every kind.
    form_.OnAccepted(w_.date,
                     [this] { return kind_.form.checksDateOnOk || !w_.acceptingAll() ? CheckDate() : Level::Proceed; });
    // Entering a filled date field has it accepted again, so that it is checked even if the user
    // types nothing.
    form_.On(Event::Selected, w_.date, [this] {
        if (!w_.date.blank())
            form_.PostAccepted(w_.date);
    });
}

void TransactionHeader::SetUpType() {
    form_.OnAccepted(w_.type, [this] { return w_.type.blank() ? form_.StopAt(w_.type) : Level::Proceed; });
    form_.OnEdited(w_.type, [this] { return TakeType(); });
    // A stored transaction shows its type whether or not the login may use it.
    if (form_.Request != RequestInsert)
        return;
    // FAT3 pairs types with their users. The filter needs it joined to keep only the login's own
    // types.
    types_.AddRelation({FAT3, {FAT2.TrType}});
    types_.Bind("System_", system_);
    // TypeIsStillOffered repeats these conditions one by one, so a change to either must be made
    // in both.
    types_.SetFilter(fmt::format("FAT2:SiteID = Glo:CurrentSiteID AND FAT2:Transcode = {} AND FAT2:System_ = System_"
                                 " AND FAT3:LoginID = Glo:CurrentLogin"
                                 " AND FAT2:EntityID>=Glo:Entity1 and FAT2:EntityID<=Glo:Entity2",
                                 kind_.code));
}

void TransactionHeader::TellWhenNoTypeHasTheLogin() {
    // The types that the list offers to their users.
    const std::string offered =
        sql::format("select 1 from DBA.FA_TRType t where t.SiteID = {} and t.TransCode = {} and t.System_ = {}"
                    " and t.EntityID between {} and {}",
                    GLO.CURRENTSITEID, kind_.code, system_, GLO.ENTITY1, GLO.ENTITY2);
    // Marks the text as SQL, so that format inserts it as a subquery and not as a quoted value.
    const sql::Fragment types{offered};
    // Gives a row only if types are offered and none of them has the login. With three types and
    // the login on none, the message appears; with the login on one of them, or with no types at
    // all, it does not.
    const std::string othersOnly =
        sql::format("select 1 where exists ({0}) and not exists ({0} and exists (select 1 from DBA.FA_TRTypeUsers u"
                    " where u.TrType = t.TrType and u.LoginID = {1}))",
                    types, GLO.CURRENTLOGIN);
    if (Probe(othersOnly, OnError::FileError()) == Answer::Yes)
        Message(fmt::format("The Type list is empty because you are a user of no {} type: a supervisor adds you on the"
                            " Users tab of one in Transactions > Transaction Types, or with its Copy Users.",
                            lowercase(kind_.name)),
                "No Transaction Type", IconInfo);
}

/// Nothing is saved without both rates, though the user cannot type the one and may lack the right to the other.
void TransactionHeader::SetUpRates() {
    w_.rate.id.acceptWhileDisabled();
    w_.taxRate.id.acceptWhileDisabled();
    // The lookup leaves its choice in KVX3.XRPeriod, from where it goes to the rate ID.
    form_.AddLookup(w_.rate.lookup, KVX3.XRPeriod, [] { FASELECTXRPERIOD(FAT.XRPeriod, 0); });
    form_.AddLookup(w_.taxRate.lookup, KVX3.XRPeriod, [] { FASELECTXRPERIOD(0, 1); });
    form_.OnAccepted(w_.rate.id, [this] { return CheckRate(w_.rate); });
    // The tax rate of a stored system transaction passes as it was given, because the user cannot
    // change it.
    form_.OnAccepted(w_.taxRate.id, [this] { return GivenBySystem() ? Level::Proceed : CheckRate(w_.taxRate); });
}

Level TransactionHeader::CheckDate() {
    // "is not true" also catches null: a missing date or period limit makes the comparison null,
    // which would otherwise give no row and pass as inside. For a period of 1 to 31 March, 1 April
    // gives a row and so the answer Yes.
    const Answer outside = Probe(
        sql::format("select 1 from DBA.KVPeriod where PeriodID = {} and ({} between StartDate and EndDate) is not true",
                    GLO.CURRENTPERIOD, FAT.TrDate),
        OnError::FileError());
    if (outside == Answer::No)
        return Level::Proceed;
    // KVP is read for the limits in the message. Without them, or without an answer, the date
    // stays as typed and the field stops.
    if (outside == Answer::Failed || !KVP.Fetch(GLO.CURRENTPERIOD))
        return Level::Stop;
    const Picture& picture = w_.date.picture();
    Message(fmt::format("Transaction date must be between {} and {} for this period",
                        picture.format(KVP.StartDate.value()), picture.format(KVP.EndDate.value())),
            "Error", IconError);
    FAT.TrDate.clear();
    return form_.StopAt(w_.date);
}

Level TransactionHeader::CheckNumber() {
    if (!ManualNumbering() || FAT.TrNo.blank())
        return Level::Proceed;
    // The form's own row is left out by its key, or a transaction would clash with its own number
    // once that is stored.
    const Answer taken =
        Probe(sql::format("select 1 from DBA.FA_Trans where TrNo = {} and not (SiteID = {} and Sys = {})", FAT.TrNo,
                          FAT.SiteID, FAT.Sys),
              OnError::Stop());
    if (RefuseIf(taken, "Transaction No already exists", "Warning", IconWarning))
        return Level::Proceed;
    // Only a number known to be taken is cleared. After a failed query it stays for another try.
    if (taken == Answer::Yes)
        FAT.TrNo.clear();
    return form_.StopAt(w_.number);
}

Level TransactionHeader::TakeType() {
    // The list may have been filled some time ago, so kinds that ask for it test the chosen type
    // against the current data.
    if (kind_.form.retestsType && !TypeIsStillOffered()) {
        FAT.TrType.clear();
        return form_.StopAt(w_.type);
    }
    FAT.EntityID = FAT2.EntityID;
    w_.number.enable(ManualNumbering());
    // Drops a number typed under an earlier type with manual numbering, as this type's number
    // comes from the database.
    if (!ManualNumbering())
        FAT.TrNo.clear();
    FindRate(w_.rate, FAT2.XRType, "There is no appropriate Rate ID for this TrType.");
    FindRate(w_.taxRate, FAT2.XRTypeTax, "There is no appropriate Tax Rate ID for this TrType.");
    return Level::Proceed;
}

bool TransactionHeader::TypeIsStillOffered() const {
    // The order matters: Fetch refreshes FAT2 before its fields are compared, and leaves the type
    // there for TakeType.
    return FAT2.Fetch(FAT.TrType) && FAT2.SiteID == GLO.CURRENTSITEID && FAT2.TransCode == kind_.code &&
           FAT2.System_ == system_ && FAT3.Fetch(FAT.TrType, GLO.CURRENTLOGIN) &&
           FAT2.EntityID.get() >= GLO.ENTITY1.get() && FAT2.EntityID.get() <= GLO.ENTITY2.get();
}

void TransactionHeader::FindRate(RateControls& rate, const std::string& rateType, const std::string& whenNone) {
    // Where several periods cover the date the lowest ID wins: of 12 and 15 it is 12. Where none
    // does, min still returns one row holding null, so the query succeeds and the ID is blank.
    const std::string firstCovering =
        sql::format("select min(XRPeriod) from DBA.KVXRPeriod where XRType = {} and {} between Date1 and Date2",
                    rateType, FAT.TrDate);
    const bool answered = SqlPassThrough(rate.id.variable(), firstCovering, OnError::FileError());
    // Accepting the ID sends it through CheckRate, which also shows its description.
    if (!rate.id.blank())
        return form_.PostAccepted(rate.id);
    ShowRate(rate);
    // Only a query that was answered proves that there is no rate. A failed one has its own error
    // handling.
    if (answered)
        Message(whenNone, "Warning", IconInfo);
}

Level TransactionHeader::CheckRates() {
    if (GivenBySystem())
        return Level::Proceed;
    // The second rate is checked only if the first passes, so the user is stopped at one field at
    // a time.
    return CheckRate(w_.rate) == Level::Proceed ? CheckRate(w_.taxRate) : Level::Stop;
}

Level TransactionHeader::CheckRate(RateControls& rate) {
    // The rates of an approved transaction are final and are not tested against the date again.
    if (ApprovalLock())
        return Level::Proceed;
    const Answer covers =
        Probe(sql::format("select 1 from DBA.KVXRPeriod where XRPeriod = {} and {} between Date1 and Date2",
                          rate.id.variable(), FAT.TrDate),
              OnError::FileError());
    if (covers == Answer::Failed)
        return Level::Stop;
    // A rate that does not cover the date is cleared before ShowRate, so that no description of it
    // remains.
    if (covers == Answer::No)
        rate.id.variable().clear();
    ShowRate(rate);
    if (covers == Answer::Yes)
        return Level::Proceed;
    // The entry may be disabled, and then the user can correct the rate only through its lookup
    // button.
    return rate.id.enabled() ? form_.StopAt(rate.id) : form_.StopAt(rate.lookup);
}

} // namespace kestrova::ruzol
