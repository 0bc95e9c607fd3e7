/*
 * Binds an asset and the rows that hang on it to typed per-thread buffers. FA_Item is the centre:
 * its FA_ID returns in the keys of the remarks, the external files, the assemblies and the
 * balances, there with further key parts that tell one asset's rows apart. FA_BOM ties two assets
 * together, one as the whole and one as the part. Balances are kept by period, and VFA_Balance
 * adds net book values to the same set of columns.
 */
#pragma once

#include "wemba/file_manager.h"

// The asset register.
namespace kestrova::wemba {

/// The second buffer, FAI1, is FA_ItemComponent: it holds a component while FAI holds the assembly.
struct FA_Item : FileManager {
    explicit FA_Item(std::string alias) : FileManager("FA_Item", std::move(alias)) {}

    TextField FA_ID{this, "FA_ID", characters(30), InKey};
    TextField AlternateID{this, "AlternateID", characters(50)};
    TextField Description{this, "Description", characters(255)};
    TextField GroupID{this, "GroupID", characters(10)};
    TextField CategoryID{this, "CategoryID", characters(10)};
    TextField GLGroupID{this, "GLGroupID", characters(10)};
    TextField LocationID{this, "LocationID", characters(10)};
    TextField EntityID{this, "EntityID", characters(10)};
    // Date and time are two fields, so a moment of entry is complete when both are set, and
    // ordering two entries of one day needs the time as well.
    DateField EntryDate_DATE{this, "EntryDate_DATE"};
    TimeField EntryDate_TIME{this, "EntryDate_TIME"};
    DateField Date_Acquired{this, "Date_Acquired"};
    DateField Date_To_FA{this, "Date_To_FA"};
    DateField Date_Disposed{this, "Date_Disposed"};
    IntField Disposed{this, "Disposed", Short};
    IntField UnderCons{this, "UnderCons", Short};
    TextField CaretakerID{this, "CaretakerID", characters(10)};
    TextField ContactPerson{this, "ContactPerson", characters(50)};
    TextField DeptID{this, "DeptID", characters(10)};
    DecimalField OriginalPrice{this, "OriginalPrice"};
    TextField OrgCurrencyID{this, "OrgCurrencyID", characters(3)};
    DecimalField FV_Comm1{this, "FV_Comm1"};
    DecimalField FV_Comm2{this, "FV_Comm2"};
    DecimalField FV_Tax1{this, "FV_Tax1"};
    DecimalField FV_Tax2{this, "FV_Tax2"};
    DecimalField AgeInMo{this, "AgeInMo"};
    DecimalField AgeInMoTax{this, "AgeInMoTax"};
    TextField DeprMtd{this, "DeprMtd", characters(1)};
    TextField DeprMtdTax{this, "DeprMtdTax", characters(1)};
    DecimalField Qty{this, "Qty"};
    TextField UnitID{this, "UnitID", characters(10)};
    IntField Annualized{this, "Annualized", Short};
    // What the extra fields from here to Date1 mean is set by the captions in FA_Setup, such as
    // ItemString1Caption for String1, so code should not assume a fixed meaning.
    TextField String1{this, "String1", characters(255)};
    TextField String2{this, "String2", characters(255)};
    TextField String3{this, "String3", characters(255)};
    TextField String4{this, "String4", characters(255)};
    DecimalField Numeric1{this, "Numeric1"};
    DecimalField Numeric2{this, "Numeric2"};
    DecimalField Numeric3{this, "Numeric3"};
    DecimalField Numeric4{this, "Numeric4"};
    DateField Date1{this, "Date1"};
    IntField Added{this, "Added", Short};
    IntField Depreciate{this, "Depreciate", Short};
    TextField EntryUser{this, "EntryUser", characters(19)};
    TextField ChangeUser{this, "ChangeUser", characters(12)};
};
extern thread_local FA_Item FAI;
extern thread_local FA_Item FAI1;

struct FA_ItemAdditionalRemarks : FileManager {
    FA_ItemAdditionalRemarks() : FileManager("FA_ItemAdditionalRemarks", "FAIA") {}

    TextField FA_ID{this, "FA_ID", characters(30), InKey};
    // Tells the remark rows of one asset apart. A row holds up to 1000 characters, so a text of
    // 2500 would take three rows.
    IntField Number{this, "Number", InKey};
    TextField Remarks{this, "Remarks", characters(1000)};
};
extern thread_local FA_ItemAdditionalRemarks FAIA;

struct FA_ExtFiles : FileManager {
    FA_ExtFiles() : FileManager("FA_ExtFiles", "FAE") {}

    TextField FA_ID{this, "FA_ID", characters(30), InKey};
    IntField No_{this, "No_", InKey};
    IntField Picture_{this, "Picture_", Short};
    TextField Path_{this, "Path_", characters(255)};
    IntField UseExe_{this, "UseExe_", Short};
    TextField ExeName{this, "ExeName", characters(255)};
};
extern thread_local FA_ExtFiles FAE;

struct FA_BOM : FileManager {
    FA_BOM() : FileManager("FA_BOM", "FAB1") {}

    // This is an asset's FA_ID, hence the 30 characters, and not a key of FA_Parent, whose
    // ParentID has ten. It leads to the assembly in FAI, while FA_ID below leads to the component
    // in FAI1.
    TextField ParentID{this, "ParentID", characters(30), InKey};
    TextField FA_ID{this, "FA_ID", characters(30), InKey};
    // As a part of the key it lets the same component stand twice in one assembly, say with the
    // numbers 1 and 2.
    IntField SeqNo{this, "SeqNo", Short, InKey};
};
extern thread_local FA_BOM FAB1;

/// Every value stands four times: in the commercial and the tax book, in company currency 1 and 2.
struct FA_Balance : FileManager {
    using FileManager::FileManager;

    TextField FA_ID{this, "FA_ID", characters(30), InKey};
    IntField PeriodID{this, "PeriodID", InKey};
    // The ending names book and currency: BeginValue2 is the commercial book in currency 2,
    // BeginValueTax1 the tax book in currency 1. Seven kinds of value in four versions make 28
    // fields, so code that handles one kind has to cover or choose among its four.
    DecimalField BeginValue1{this, "BeginValue1"};
    DecimalField BeginValue2{this, "BeginValue2"};
    DecimalField BeginValueTax1{this, "BeginValueTax1"};
    DecimalField BeginValueTax2{this, "BeginValueTax2"};
    DecimalField AccDepr1{this, "AccDepr1"};
    DecimalField AccDepr2{this, "AccDepr2"};
    DecimalField AccDeprTax1{this, "AccDeprTax1"};
    DecimalField AccDeprTax2{this, "AccDeprTax2"};
    DecimalField Addition1{this, "Addition1"};
    DecimalField Addition2{this, "Addition2"};
    DecimalField AdditionTax1{this, "AdditionTax1"};
    DecimalField AdditionTax2{this, "AdditionTax2"};
    DecimalField Depr1{this, "Depr1"};
    DecimalField Depr2{this, "Depr2"};
    DecimalField DeprTax1{this, "DeprTax1"};
    DecimalField DeprTax2{this, "DeprTax2"};
    DecimalField AdjDB1{this, "AdjDB1"};
    DecimalField AdjDB2{this, "AdjDB2"};
    DecimalField AdjDBTax1{this, "AdjDBTax1"};
    DecimalField AdjDBTax2{this, "AdjDBTax2"};
    DecimalField AdjCR1{this, "AdjCR1"};
    DecimalField AdjCR2{this, "AdjCR2"};
    DecimalField AdjCRTax1{this, "AdjCRTax1"};
    DecimalField AdjCRTax2{this, "AdjCRTax2"};
    DecimalField Disposal1{this, "Disposal1"};
    DecimalField Disposal2{this, "Disposal2"};
    DecimalField DisposalTax1{this, "DisposalTax1"};
    DecimalField DisposalTax2{this, "DisposalTax2"};
};
extern thread_local FA_Balance FAB;

// Inherits the key and the 28 amounts, so a column added to FA_Balance is expected in the table
// VFA_Balance too. The base's constructor takes table and alias, which lets this struct put in its
// own. VFA and FAB are separate buffers and can hold different rows at the same time.
struct VFA_Balance : FA_Balance {
    VFA_Balance() : FA_Balance("VFA_Balance", "VFA") {}

    DecimalField NetBookValue1{this, "NetBookValue1"};
    DecimalField NetBookValue2{this, "NetBookValue2"};
    DecimalField NetBookValueTax1{this, "NetBookValueTax1"};
    DecimalField NetBookValueTax2{this, "NetBookValueTax2"};
};
extern thread_local VFA_Balance VFA;

} // namespace kestrova::wemba
