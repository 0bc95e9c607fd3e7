/*
 * Binds setup rows and code tables to typed per-thread buffers, which other tables refer to by
 * short text keys. Categories, groups and locations have a ParentID that leads to an FA_Parent
 * row, while an FA_GLGroup leads to ledger accounts through its FA_GLGroupDtl rows. A type in
 * FA_TRType returns in the keys of its users and its counters. FA_Setup holds the captions of the
 * extra fields. The structs declare none of these links, so code that joins or deletes has to know
 * them.
 */
#pragma once

#include "wemba/file_manager.h"

// The asset module's setup and reference data.
namespace kestrova::wemba {

/// A single row, with the id 1.
struct FA_Setup : FileManager {
    FA_Setup() : FileManager("FA_Setup", "FAS") {}

    IntField ID{this, "ID", InKey};
    IntField CategoryCCNo{this, "CategoryCCNo"};
    IntField GroupCCNo{this, "GroupCCNo"};
    IntField DeptCCNo{this, "DeptCCNo"};
    IntField LocationCCNo{this, "LocationCCNo"};
    // The item captions follow FA_Item's extra fields one to one: String1 to String4, Numeric1 to
    // Numeric4 and Date1. A further extra field there needs its caption here.
    TextField ItemString1Caption{this, "ItemString1Caption", characters(25)};
    TextField ItemString2Caption{this, "ItemString2Caption", characters(25)};
    TextField ItemString3Caption{this, "ItemString3Caption", characters(25)};
    TextField ItemString4Caption{this, "ItemString4Caption", characters(25)};
    TextField ItemNumeric1Caption{this, "ItemNumeric1Caption", characters(25)};
    TextField ItemNumeric2Caption{this, "ItemNumeric2Caption", characters(25)};
    TextField ItemNumeric3Caption{this, "ItemNumeric3Caption", characters(25)};
    TextField ItemNumeric4Caption{this, "ItemNumeric4Caption", characters(25)};
    TextField ItemDate1Caption{this, "ItemDate1Caption", characters(25)};
    TextField TransString1Caption{this, "TransString1Caption", characters(25)};
    TextField TransString2Caption{this, "TransString2Caption", characters(25)};
    TextField TransString3Caption{this, "TransString3Caption", characters(25)};
    TextField TransString4Caption{this, "TransString4Caption", characters(25)};
    TextField TransNumeric1Caption{this, "TransNumeric1Caption", characters(25)};
    TextField TransDate1Caption{this, "TransDate1Caption", characters(25)};
    // The numbers here run one ahead of the buffers': extra field 1 has its values in table
    // FAHeader1 and buffer FAH, field 2 in FAHeader2 and FAH1, and field 4 in FAHeader4 and FAH3.
    IntField TransString1Lookup{this, "TransString1Lookup", Short};
    IntField TransString2Lookup{this, "TransString2Lookup", Short};
    IntField TransString3Lookup{this, "TransString3Lookup", Short};
    IntField TransString4Lookup{this, "TransString4Lookup", Short};
};
extern thread_local FA_Setup FAS;

/// The upper level of categories (FAP), groups (FAP1) and locations (FAP2).
struct FA_Parent : FileManager {
    using FileManager::FileManager;

    // Three tables share this layout, so the inherited constructor takes the table as well as the
    // alias. The same ID can stand in more than one of them, so a category's parent has to be
    // looked up in FAP, a group's in FAP1 and a location's in FAP2.
    TextField ParentID{this, "ParentID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
};
extern thread_local FA_Parent FAP;
extern thread_local FA_Parent FAP1;
extern thread_local FA_Parent FAP2;

struct FA_Category : FileManager {
    FA_Category() : FileManager("FA_Category", "FAC") {}

    TextField CategoryID{this, "CategoryID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
    TextField ParentID{this, "ParentID", characters(10)};
    // Together with CCID this repeats the two-part key of GLCOSTCENTER, CC_No and CC_ID. Set both
    // at once, or the pair may match no cost centre.
    IntField CCNo{this, "CCNo"};
    TextField CCID{this, "CCID", characters(10)};
    TextField Prefix{this, "Prefix", characters(4)};
    IntField NextNo{this, "NextNo"};
    IntField CL{this, "CL"};
    TextField CaretakerID{this, "CaretakerID", characters(10)};
    TextField UnitID{this, "UnitID", characters(10)};
    // Age and method come twice, plain for the commercial book and with Tax for the tax book.
    // FA_Item has fields of the same names, so an asset keeps values of its own and a change here
    // does not by itself reach it.
    DecimalField AgeInMo{this, "AgeInMo"};
    DecimalField AgeInMoTax{this, "AgeInMoTax"};
    TextField DeprMtd{this, "DeprMtd", characters(1)};
    TextField DeprMtdTax{this, "DeprMtdTax", characters(1)};
};
extern thread_local FA_Category FAC;

struct FA_Group : FileManager {
    FA_Group() : FileManager("FA_Group", "FAG2") {}

    TextField GroupID{this, "GroupID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
    TextField ParentID{this, "ParentID", characters(10)};
    IntField CCNo{this, "CCNo"};
    TextField CCID{this, "CCID", characters(10)};
};
extern thread_local FA_Group FAG2;

struct FA_Location : FileManager {
    FA_Location() : FileManager("FA_Location", "FAL") {}

    TextField LocationID{this, "LocationID", characters(10), InKey};
    TextField Description{this, "Description", characters(255)};
    TextField ContactPerson{this, "ContactPerson", characters(50)};
    TextField Address{this, "Address", characters(255)};
    TextField City{this, "City", characters(50)};
    TextField State{this, "State", characters(50)};
    TextField CountryID{this, "CountryID", characters(2)};
    TextField Phones{this, "Phones", characters(50)};
    TextField Fax{this, "Fax", characters(50)};
    TextField Email{this, "Email", characters(50)};
    TextField ParentID{this, "ParentID", characters(10)};
    TextField SiteID{this, "SiteID", characters(10)};
    IntField CCNo{this, "CCNo"};
    TextField CCID{this, "CCID", characters(10)};
};
extern thread_local FA_Location FAL;

struct FA_Department : FileManager {
    FA_Department() : FileManager("FA_Department", "FAD") {}

    TextField DeptID{this, "DeptID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
    IntField CCNo{this, "CCNo"};
    TextField CCID{this, "CCID", characters(10)};
};
extern thread_local FA_Department FAD;

struct FA_GLGroup : FileManager {
    FA_GLGroup() : FileManager("FA_GLGroup", "FAG") {}

    TextField ID{this, "ID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
    IntField CalcOption{this, "CalcOption", Short};
    // A number from 0 to 31 rather than a date: 31 is in range and 32 is not. It knows no month,
    // so 31 can meet a month of 30 days, and 0 is in range though no month has such a day.
    IntField CutOffDate{this, "CutOffDate", {.lowest = 0, .highest = 31}};
};
extern thread_local FA_GLGroup FAG;

struct FA_GLGroupDtl : FileManager {
    FA_GLGroupDtl() : FileManager("FA_GLGroupDtl", "FAG1") {}

    TextField ID{this, "ID", characters(10), InKey};
    // The group's ID alone does not settle the accounts: groups A and B with entities X and Y can
    // have four rows, each with six accounts of its own.
    TextField EntityID{this, "EntityID", characters(10), InKey};
    // Accounts are kept as whole numbers, the type of GLCOA::COAID, and not by GLCOA::Code, so
    // showing a code takes a fetch from the chart.
    IntField FA_Acc{this, "FA_Acc"};
    IntField AccDepr_Acc{this, "AccDepr_Acc"};
    IntField DeprExp_Acc{this, "DeprExp_Acc"};
    IntField GainLoss_Acc{this, "GainLoss_Acc"};
    IntField FA_Temp_Acc{this, "FA_Temp_Acc"};
    IntField FA_Sales_Acc{this, "FA_Sales_Acc"};
};
extern thread_local FA_GLGroupDtl FAG1;

struct FA_TRType : FileManager {
    FA_TRType() : FileManager("FA_TRType", "FAT2") {}

    TextField TrType{this, "TrType", characters(5), InKey};
    TextField SiteID{this, "SiteID", characters(10)};
    TextField Description{this, "Description", characters(40)};
    TextField Numbering{this, "Numbering", characters(1)};
    IntField TransCode{this, "TransCode", Short};
    TextField AppSetID{this, "AppSetID", characters(10)};
    TextField XRType{this, "XRType", characters(5)};
    TextField XRTypeTax{this, "XRTypeTax", characters(5)};
    // The floor is 0 and the top is the largest int, so a negative number falls outside the range
    // while 0 is inside it.
    IntField CL{this, "CL", {.lowest = 0, .highest = rangeOf<int>().highest}};
    IntField System_{this, "System_", Short};
    TextField EntityID{this, "EntityID", characters(10)};
    IntField OpenBal_{this, "OpenBal_", Short};
};
extern thread_local FA_TRType FAT2;

struct FA_TRTypeUsers : FileManager {
    FA_TRTypeUsers() : FileManager("FA_TRTypeUsers", "FAT3") {}

    TextField TrType{this, "TrType", characters(5), InKey};
    TextField LoginID{this, "LoginID", characters(12), InKey};
};
extern thread_local FA_TRTypeUsers FAT3;

struct FA_Numbering : FileManager {
    FA_Numbering() : FileManager("FA_Numbering", "FAN") {}

    TextField TrType{this, "TrType", characters(5), InKey};
    // Being in the key, it lets one transaction type run several counters: sets A and B of one
    // type have a NextNo each, and raising one leaves the other alone.
    TextField SeqSet{this, "SeqSet", characters(4), InKey};
    IntField NextNo{this, "NextNo"};
};
extern thread_local FA_Numbering FAN;

/// The values of the extra fields 1 (FAH) to 4 (FAH3) of transactions.
struct FAHeader : FileManager {
    using FileManager::FileManager;

    TextField ID{this, "ID", characters(80), InKey};
    TextField Description{this, "Description", characters(255)};
    IntField Blocked{this, "Blocked", Short};
};
extern thread_local FAHeader FAH;
extern thread_local FAHeader FAH1;
extern thread_local FAHeader FAH2;
extern thread_local FAHeader FAH3;

} // namespace kestrova::wemba
