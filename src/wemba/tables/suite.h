/*
 * Gives typed per-thread buffers to the codes that the asset tables refer to, and to periods,
 * approval sets, employees, a log and report parameters. Other tables hold just the key, such as a
 * SiteID or CountryID, so the text that goes with it has to be fetched or joined from here.
 * Two-part keys let one session, report or employee have many rows. Some aliases differ by a
 * single digit, as KVC and KVC2 do, so check the table behind a prefix before using it.
 */
#pragma once

#include "wemba/file_manager.h"

// The tables that all modules of the suite share.
namespace kestrova::wemba {

struct KVENTITY : FileManager {
    KVENTITY() : FileManager("KVENTITY", "KVE") {}

    TextField EntityID{this, "EntityID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
};
extern thread_local KVENTITY KVE;

struct KVSITE : FileManager {
    KVSITE() : FileManager("KVSITE", "KVS1") {}

    TextField SiteID{this, "SiteID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
};
extern thread_local KVSITE KVS1;

struct KVCOUNTRY : FileManager {
    KVCOUNTRY() : FileManager("KVCOUNTRY", "KVC2") {}

    TextField CountryID{this, "CountryID", characters(2), InKey};
    TextField Name_{this, "Name_", characters(25)};
};
extern thread_local KVCOUNTRY KVC2;

struct INUNIT : FileManager {
    INUNIT() : FileManager("INUNIT", "INU") {}

    TextField UnitID{this, "UnitID", characters(5), InKey};
    TextField Description{this, "Description", characters(25)};
};
extern thread_local INUNIT INU;

/// A status is 0 while the period is open, 1 when it is closed and 2 when it is closed for good.
struct KVPERIOD : FileManager {
    KVPERIOD() : FileManager("KVPERIOD", "KVP") {}

    IntField PeriodID{this, "PeriodID", InKey};
    IntField Year{this, "Year", Short};
    IntField Month{this, "Month", Short};
    DateField StartDate{this, "StartDate"};
    DateField EndDate{this, "EndDate"};
    // The two statuses are independent: IN_Status can be 1 while FA_Status is still 0. A test for
    // a closed period has to take both 1 and 2, as a check for 1 alone passes over a period that
    // is closed for good.
    IntField IN_Status{this, "IN_Status", Short};
    IntField FA_Status{this, "FA_Status", Short};
};
extern thread_local KVPERIOD KVP;

struct KVCURRENCY : FileManager {
    KVCURRENCY() : FileManager("KVCURRENCY", "KVC") {}

    TextField CurrencyID{this, "CurrencyID", characters(3), InKey};
};
extern thread_local KVCURRENCY KVC;

struct KVXRTYPE : FileManager {
    KVXRTYPE() : FileManager("KVXRTYPE", "KVXT") {}

    TextField XRType{this, "XRType", characters(5), InKey};
    TextField Description{this, "Description", characters(25)};
};
extern thread_local KVXRTYPE KVXT;

struct KVXRPERIOD : FileManager {
    KVXRPERIOD() : FileManager("KVXRPERIOD", "KVX3") {}

    IntField XRPeriod{this, "XRPeriod", InKey};
    DateField Date1{this, "Date1"};
    DateField Date2{this, "Date2"};
    // The type is not in the key, so one rate type can have many periods, and the type alone does
    // not settle on a row.
    TextField XRType{this, "XRType", characters(5)};
};
extern thread_local KVXRPERIOD KVX3;

struct KVAPPROVALSET : FileManager {
    KVAPPROVALSET() : FileManager("KVAPPROVALSET", "KVA") {}

    TextField AppSetID{this, "AppSetID", characters(10), InKey};
    TextField Description{this, "Description", characters(40)};
};
extern thread_local KVAPPROVALSET KVA;

struct KVAPPROVALSETDTL : FileManager {
    KVAPPROVALSETDTL() : FileManager("KVAPPROVALSETDTL", "KVA2") {}

    IntField PK{this, "PK", InKey};
    IntField Sequential{this, "Sequential", Short};
    IntField Group_{this, "Group_", Short};
    IntField Partial{this, "Partial", Short};
    IntField Minimal{this, "Minimal", Short};
};
extern thread_local KVAPPROVALSETDTL KVA2;

struct KVEMPLOYEE : FileManager {
    KVEMPLOYEE() : FileManager("KVEMPLOYEE", "KVEM") {}

    TextField EmployeeID{this, "EmployeeID", characters(10), InKey};
    TextField EmpName{this, "EmpName", characters(50)};
    DateField RegisterDate_DATE{this, "RegisterDate_DATE"};
    TimeField RegisterDate_TIME{this, "RegisterDate_TIME"};
    TextField EntryUser{this, "EntryUser", characters(12)};
    TextField ChangeUser{this, "ChangeUser", characters(12)};
    IntField Block_{this, "Block_", Short};
};
extern thread_local KVEMPLOYEE KVEM;

struct KVEMPLOYEEENTITIES : FileManager {
    KVEMPLOYEEENTITIES() : FileManager("KVEMPLOYEEENTITIES", "KVEM2") {}

    // An employee can belong to several entities, with a row for each. There are no fields beyond
    // the key, so the row's being there is all it says.
    TextField EmployeeID{this, "EmployeeID", characters(10), InKey};
    TextField EntityID{this, "EntityID", characters(10), InKey};
};
extern thread_local KVEMPLOYEEENTITIES KVEM2;

struct KVTEMPEXCEPTIONLOG : FileManager {
    KVTEMPEXCEPTIONLOG() : FileManager("KVTEMPEXCEPTIONLOG", "KVE2") {}

    IntField SessionID{this, "SessionID", InKey};
    // Second half of the key: it tells the rows of one session apart, so SessionID alone does not
    // settle on a single row.
    IntField Sys{this, "Sys", InKey};
    DateField EventDate_DATE{this, "EventDate_DATE"};
    TimeField EventDate_TIME{this, "EventDate_TIME"};
    IntField EventStatus{this, "EventStatus", Short};
    // Has room for 255 characters, so a longer message has to be shortened or spread over several
    // rows before it is stored.
    TextField EventStr{this, "EventStr", characters(255)};
    TextField Menu{this, "Menu", characters(25)};
    TextField Submenu{this, "Submenu", characters(25)};
};
extern thread_local KVTEMPEXCEPTIONLOG KVE2;

struct KV_PRINTBUTTONPARAMETER : FileManager {
    KV_PRINTBUTTONPARAMETER() : FileManager("KV_PRINTBUTTONPARAMETER", "KVPBP") {}

    TextField ReportID{this, "ReportID", characters(10), InKey};
    IntField SeqNo{this, "SeqNo", InKey};
    TextField ParamName{this, "ParamName", characters(20)};
    TextField ParamType{this, "ParamType", characters(10)};
    TextField ParamKind{this, "ParamKind", characters(1)};
    // Text whatever ParamType says, so a number or a date has to be turned into text when it is
    // written and back when it is read.
    TextField ParamValue{this, "ParamValue", characters(255)};
};
extern thread_local KV_PRINTBUTTONPARAMETER KVPBP;

} // namespace kestrova::wemba
