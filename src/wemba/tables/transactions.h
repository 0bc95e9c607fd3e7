/*
 * Describes five related tables as record buffers: every struct hands its table name and alias to
 * FileManager, and every field registers with its struct by passing `this`. SiteID and Sys are key
 * fields in all five; FA_Trans has just these two, and the others add what tells several rows of
 * one transaction apart. The field objects hold the current record, and ViewManager puts the names
 * and aliases into its joins.
 */
#pragma once

#include "wemba/file_manager.h"

// Transactions, with their lines, approvers and remarks.
namespace kestrova::wemba {

// Its lines and approvals repeat this row's SiteID and Sys, so those two link the tables. TrNo is
// no part of the key, although users know a transaction by it.
struct FA_Trans : FileManager {
    FA_Trans() : FileManager("FA_Trans", "FAT") {}

    // Members are constructed in the order in which they are declared, and
    // ViewManager::AddRelation pairs link fields with a key by position. Keep SiteID before Sys in
    // each table.
    TextField SiteID{this, "SiteID", characters(10), InKey};
    IntField Sys{this, "Sys", InKey};
    IntField PeriodID{this, "PeriodID"};
    TextField EntityID{this, "EntityID", characters(10)};
    IntField XRPeriod{this, "XRPeriod"};
    // A number that starts with a colon, such as `:7`, is provisional: approval is refused until
    // the transaction has its final number.
    TextField TrNo{this, "TrNo", characters(15)};
    TextField TrManualRef{this, "TrManualRef", characters(25)};
    TextField TrManualRef2{this, "TrManualRef2", characters(25)};
    DateField TrDate{this, "TrDate"};
    TimeField TrTime{this, "TrTime"};
    TextField TrType{this, "TrType", characters(5)};
    TextField FA_ID{this, "FA_ID", characters(30)};
    IntField TransCode{this, "TransCode", Short};
    IntField XferDept_{this, "XferDept_", Short};
    IntField XferLoc_{this, "XferLoc_", Short};
    IntField XferCaretaker_{this, "XferCaretaker_", Short};
    TextField OldFADept{this, "OldFADept", characters(10)};
    TextField OldFALoc{this, "OldFALoc", characters(10)};
    TextField OldCaretakerID{this, "OldCaretakerID", characters(10)};
    TextField NewFADept{this, "NewFADept", characters(10)};
    TextField NewFALoc{this, "NewFALoc", characters(10)};
    TextField NewCaretakerID{this, "NewCaretakerID", characters(10)};
    DateField EntryTime_DATE{this, "EntryTime_DATE"};
    TimeField EntryTime_TIME{this, "EntryTime_TIME"};
    TextField ChangeUser{this, "ChangeUser", characters(12)};
    // Set through the approvals in FA_TransApproval; the database refuses a statement that writes
    // it directly.
    IntField Approved{this, "Approved", Short};
    IntField XRPeriodTax{this, "XRPeriodTax"};
    TextField CurrencyID{this, "CurrencyID", characters(3)};
    DecimalField NetAmt{this, "NetAmt"};
    // NetAmt1 decides which approval rule applies to an addition. For a disposal, the database
    // replaces the amounts of the four books with the asset's book values when these change.
    DecimalField NetAmt1{this, "NetAmt1"};
    DecimalField NetAmt2{this, "NetAmt2"};
    DecimalField NetAmt1Tax{this, "NetAmt1Tax"};
    DecimalField NetAmt2Tax{this, "NetAmt2Tax"};
    TextField Remarks{this, "Remarks", characters(255)};
    TextField String1{this, "String1", characters(80)};
    TextField String2{this, "String2", characters(80)};
    TextField String3{this, "String3", characters(80)};
    TextField String4{this, "String4", characters(80)};
    DecimalField Numeric1{this, "Numeric1"};
    IntField Printed{this, "Printed", Short};
    IntField Posted{this, "Posted", Short};
    // Voiding is final: a void transaction can be neither approved nor set back to 0.
    IntField Void_{this, "Void_", Short};
    IntField CounterCOAID{this, "CounterCOAID"};
    DecimalField Qty{this, "Qty"};
    DateField Date_Acquired{this, "Date_Acquired"};
    DecimalField AccDepr1{this, "AccDepr1"};
    DecimalField AccDepr2{this, "AccDepr2"};
    DecimalField AccDeprTax1{this, "AccDeprTax1"};
    DecimalField AccDeprTax2{this, "AccDeprTax2"};
    DateField Date1{this, "Date1"};
    IntField LineNoManualRef2{this, "LineNoManualRef2", Short};
    IntField Draft{this, "Draft", Short};
};
// Every thread has its own buffer, so a record loaded in one thread is not seen in another.
extern thread_local FA_Trans FAT;

struct FA_TransDtl : FileManager {
    FA_TransDtl() : FileManager("FA_TransDtl", "FAT4") {}

    TextField SiteID{this, "SiteID", characters(10), InKey};
    IntField Sys{this, "Sys", InKey};
    IntField LineNo{this, "LineNo", InKey};
    TextField FA_ID{this, "FA_ID", characters(30)};
    DecimalField Qty{this, "Qty"};
    // Far shorter than the header's 255, so a header remark may not fit here.
    TextField Remarks{this, "Remarks", characters(25)};
};
extern thread_local FA_TransDtl FAT4;

struct FA_TransApproval : FileManager {
    FA_TransApproval() : FileManager("FA_TransApproval", "FAT1") {}

    TextField SiteID{this, "SiteID", characters(10), InKey};
    IntField Sys{this, "Sys", InKey};
    IntField ApproverNo{this, "ApproverNo", Short, InKey};
    TextField ApproverID{this, "ApproverID", characters(12)};
    IntField Approved{this, "Approved", Short};
    IntField GroupNo{this, "GroupNo", Short};
    DateField ApprovedDate{this, "ApprovedDate"};
};
extern thread_local FA_TransApproval FAT1;

struct KVAdditionalRemarks : FileManager {
    KVAdditionalRemarks() : FileManager("KVAdditionalRemarks", "KVAR") {}

    TextField SiteID{this, "SiteID", characters(10), InKey};
    IntField Sys{this, "Sys", InKey};
    TextField App{this, "App", characters(2), InKey};
    IntField Number{this, "Number", InKey};
    TextField Remarks{this, "Remarks", characters(1000)};
};
extern thread_local KVAdditionalRemarks KVAR;

// LineNo is declared third here, where KVAdditionalRemarks has App. A relation that links by
// SiteID, Sys and App should name its `to` fields, because the default pairs by position.
struct KVAdditionalRemarksDetail : FileManager {
    KVAdditionalRemarksDetail() : FileManager("KVAdditionalRemarksDetail", "KVAD") {}

    TextField SiteID{this, "SiteID", characters(10), InKey};
    IntField Sys{this, "Sys", InKey};
    IntField LineNo{this, "LineNo", InKey};
    TextField App{this, "App", characters(2), InKey};
    IntField Number{this, "Number", InKey};
    TextField Remarks{this, "Remarks", characters(1000)};
};
extern thread_local KVAdditionalRemarksDetail KVAD;

} // namespace kestrova::wemba
