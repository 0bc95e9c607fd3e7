/*
 * Defines the settings of the five transaction kinds as constants, to be read where code would
 * otherwise test for a kind. A setting left out here takes its default from the structs in the
 * header, so a changed default reaches the kinds that omit it. The code is matched against
 * FAT.TransCode and must be unique. The header has to stay included: its extern declarations give
 * these constants external linkage, which a const at namespace scope lacks by itself.
 */
#include "ruzol/transactions/kinds.h"

#include "ruzol/ruzol.h"

// Stored rights go by the access keys and by their places in the lists, so odd spellings and empty places must stay.
namespace kestrova::ruzol {

// The form's rights begin with Access, Immediate, Qty and Insert Remarks in places 1 to 4. Of the
// five kinds, this one alone has a system tab, tests a chosen type again and opens a lookup for an
// unknown fourth text.
const TransactionKind Addition{
    .code = 1,
    .name = "Addition",
    .reportId = "7000001",
    .printTitle = "FA Addition",
    .list = {.title = "Addition",
             .procedureName = "TFA_Addition",
             .accessKey = "TFA_Addition",
             .listName = "?ADDITION:LIST",
             .systemTab = true},
    .form = {.procedure = FTFAADDITION,
             .title = "Addition",
             .accessKey = "fTFAAddition",
             .rights = "Access|Immediate|Qty|Insert Remarks|Change Remarks|Delete Remarks|TrDate|Tax|ExtraFields|"
                       "ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6|Remarks",
             .immediateCaption = "Immediate approve",
             .retestsType = true,
             .looksUpString4 = true,
             .approverIgnoresCase = true,
             .prefixes = {.serverTime = "dateformat=",
                          .newNumber = "GetNewFANo=",
                          .conversion = "Curr_Conv({}) =",
                          .createApprovalOnEdit = "FA_CreateApproval=",
                          .createApprovalOnSave = "FA_CreateApproval=",
                          .rule = "GetPK_Approval=",
                          .allowedToApprove = "KV_AllowedToApprove=",
                          .laterTurnApproved = "later_turn_approved=",
                          .immediateRule = "GetPK_Approval=",
                          .immediateAllowed = "KV_AllowedToApprove="}},
};

// The empty third place in the form's rights stands where Addition has Qty, and keeps Insert
// Remarks fourth. The lambda takes the int that the pointer type calls for and drops it, since
// FTFADISPOSAL is called without one. The prefixes serverTime and conversion are left to their
// defaults.
const TransactionKind Disposal{
    .code = 3,
    .name = "Disposal",
    .reportId = "7000002",
    .printTitle = "FA Disposal",
    .list = {.title = "Disposal",
             .procedureName = "TFADisposal",
             .accessKey = "TFADisposal",
             .listName = "?DISPOSAL:LIST",
             .mixesSystemTypes = true},
    .form = {.procedure = [](int) { FTFADISPOSAL(); },
             .title = "Disposal",
             .accessKey = "fTFADisposal",
             .rights = "Access|Immediate||Insert Remarks|Change Remarks|Delete Remarks|TrDate|Tax|ExtraFields|"
                       "ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6|Remarks",
             .prefixes = {.newNumber = "GetNewFANo=",
                          .createApprovalOnEdit = "FA_CreateApproval=",
                          .createApprovalOnSave = "FA_CreateApproval= ",
                          .rule = "GetPK_Approval= ",
                          .allowedToApprove = "KV_AllowedToApprove=",
                          .laterTurnApproved = "later_turn_approved=",
                          .immediateRule = "GetPK_Approval=",
                          .immediateAllowed = "KV_AllowedToApprove="}},
};

// The form has no title of its own and gets the default, Update the FA_Trans File. Its rights list
// writes Trdate, so dateRight repeats that spelling instead of the default TrDate. With
// firstExtraLookup at 2, the four extra texts have the buttons ?CALLLOOKUP:2 to ?CALLLOOKUP:5.
const TransactionKind DebitAdjustment{
    .code = 5,
    .name = "Debit Adjustment",
    .reportId = "7000003",
    .printTitle = "FA Debit Adjustment",
    .list = {.title = "FA Debit Adjustment",
             .procedureName = "TFADebitAdjustment",
             .accessKey = "TFADebitAdjusment",
             .listName = "?DEBITADJ:LIST"},
    .form = {.procedure = FTFADEBITADJUSTMENT,
             .accessKey = "fTFADebitAdjustment",
             .rights = "Access|Immediate|Insert Remarks|Change Remarks|Delete Remarks|Trdate|Tax|ExtraFields|"
                       "ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6|Remarks",
             .dateRight = "Trdate",
             .firstExtraLookup = 2,
             .approverIgnoresCase = true,
             .prefixes = {.conversion = "Curr_Conv ({}) = "}},
};

// More than the code and the names differ from DebitAdjustment: the date right has the default
// spelling, approverIgnoresCase stays false, and with no prefixes given, every error prefix is the
// default one.
const TransactionKind CreditAdjustment{
    .code = 6,
    .name = "Credit Adjustment",
    .reportId = "7000004",
    .printTitle = "FA Credit Adjustment",
    .list = {.title = "FA Credit Adjustment",
             .procedureName = "TFA_CreditAdjustment",
             .accessKey = "TFACreditAdjustment",
             .listName = "?CREDITADJ:LIST"},
    .form = {.procedure = FTFACREDITADJUSTMENT,
             .accessKey = "fTFACreditAdjustment",
             .rights = "Access|Immediate|Insert Remarks|Change Remarks|Delete Remarks|TrDate|Tax|ExtraFields|"
                       "ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6|Remarks",
             .firstExtraLookup = 2},
};

// The list's rights leave out Post, as a transfer is not posted, which puts Print sixth where the
// default list has it seventh. The form's rights have Insert, Change and Delete after Access, so
// Immediate is fifth here and second in the other kinds. This kind alone turns checksDateOnOk off.
const TransactionKind Transfer{
    .code = 20,
    .name = "Transfer",
    .reportId = "7000005",
    .printTitle = "FA Transfer",
    .ofOneAsset = false,
    .lockedIcon = runtime::IconInfo,
    .list = {.title = "FA Transfer",
             .procedureName = "TFATransfer",
             .accessKey = "TFATransfer",
             .rights = "Access|Insert|Change|Delete|Void|Print|Approve|Reprint",
             .listName = "?TRANSFER:LIST",
             .entitySortText = "EntityID",
             .mixesSystemTypes = true},
    .form = {.procedure = [](int) { FTTRANSFER(); },
             .accessKey = "fTTransfer",
             .rights = "Access|Insert|Change|Delete|Immediate|Insert Remarks|Change Remarks|Delete Remarks|TrDate|Tax|"
                       "ExtraFields|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6|Remarks",
             .checksDateOnOk = false,
             .prefixes = {.conversion = "Curr_Conv ({}) =",
                          .allowedToApprove = "KV_AllowedToApprove= ",
                          .immediateRule = "GetPK_Approval=",
                          .immediateAllowed = "KV_AllowedToApprove="}},
};

} // namespace kestrova::ruzol
