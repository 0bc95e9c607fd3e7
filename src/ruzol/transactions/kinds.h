#pragma once

#include "runtime/message.h"

// The five kinds of transaction, with all that tells them apart by no more than a name, a number or a switch.
namespace kestrova::ruzol {

struct TransactionListSettings {
    const char* title;
    const char* procedureName;
    const char* accessKey;
    const char* rights = "Access|Insert|Change|Delete|Void|Post|Print|Approve|Reprint";
    const char* listName;
    const char* entitySortText = "Entity ID";
    /// Whether transactions of system-generated types are listed among the others.
    bool mixesSystemTypes = false;
    /// A tab of their own for those, and a column for the line of the document that they come from.
    bool systemTab = false;
};

/// What a form shows before the database's message when one of its calls fails.
struct ErrorPrefixes {
    const char* serverTime = "dateformat = ";
    const char* newNumber = "GetNewFANo = ";
    /// The name of the amount takes the place of {}.
    const char* conversion = "Curr_Conv({}) = ";
    const char* createApprovalOnEdit = "FA_CreateApproval = ";
    const char* createApprovalOnSave = "FA_CreateApproval = ";
    const char* rule = "GetPK_Approval = ";
    const char* allowedToApprove = "KV_AllowedToApprove = ";
    const char* laterTurnApproved = "later_turn_approved = ";
    const char* immediateRule = "GetPK_Approval = ";
    const char* immediateAllowed = "KV_AllowedToApprove = ";
};

struct TransactionFormSettings {
    /// Kinds without system-generated transactions of their own ignore the argument.
    void (*procedure)(int system);
    const char* title = "Update the FA_Trans File";
    const char* accessKey;
    const char* rights;
    const char* dateRight = "TrDate";
    const char* immediateCaption = "Immediate Approve";
    /// The lookup buttons of the extra fields are ?CALLLOOKUP, ?CALLLOOKUP:2 and so on, counting from this number.
    int firstExtraLookup = 1;
    /// Whether a chosen type is read and tested again, in case it has changed since the form opened.
    bool retestsType = false;
    bool checksDateOnOk = true;
    /// Whether an unknown value in the fourth extra field opens its lookup, even when the setup ties it to no list.
    bool looksUpString4 = false;
    bool approverIgnoresCase = false;
    ErrorPrefixes prefixes{};
};

struct TransactionKind {
    int code;
    const char* name;
    const char* reportId;
    const char* printTitle;
    /// A transaction of one asset names it in FA_ID and is posted. A transfer has lines, and is not.
    bool ofOneAsset = true;
    /// Of the refusals to void and to delete what is approved.
    runtime::MessageIcon lockedIcon = runtime::IconError;
    TransactionListSettings list;
    TransactionFormSettings form;
};

extern const TransactionKind Addition;
extern const TransactionKind Disposal;
extern const TransactionKind DebitAdjustment;
extern const TransactionKind CreditAdjustment;
extern const TransactionKind Transfer;

} // namespace kestrova::ruzol
