/*
 * Maps ledger rows to typed fields: a struct names its table and alias, and its members bind to
 * the columns named in their strings. The FileManager base is built before the fields, so they can
 * be given the struct's address while it is still under construction. Where two fields carry
 * InKey, both are needed to settle on one row. The extern lines announce per-thread buffers that
 * tables.cpp defines.
 */
#pragma once

#include "wemba/file_manager.h"

// The general ledger's tables, which the asset module only reads.
namespace kestrova::wemba {

/// The chart of accounts, with seven buffers so that one window can hold several accounts at once.
struct GLCOA : FileManager {
    // Takes the alias alone, as the table is the same for the seven buffers; one query can then
    // join several accounts, each under its own alias.
    explicit GLCOA(std::string alias) : FileManager("GLCOA", std::move(alias)) {}

    IntField COAID{this, "COAID", InKey};
    TextField Code{this, "Code", characters(100)};
    TextField EntityID{this, "EntityID", characters(10)};
    IntField Blocked{this, "Blocked", Short};
    TextField LongDesc{this, "LongDesc", characters(100)};
    IntField SystemAcc_{this, "SystemAcc_", Short};
};
extern thread_local GLCOA GLC7;
extern thread_local GLCOA GLC;
extern thread_local GLCOA GLC2;
extern thread_local GLCOA GLC3;
extern thread_local GLCOA GLC4;
extern thread_local GLCOA GLC1;
extern thread_local GLCOA GLC11;

struct GLCOSTCENTER : FileManager {
    GLCOSTCENTER() : FileManager("GLCOSTCENTER", "GLC8") {}

    // Number and ID are both in the key. The asset module's setup tables carry the same pair as
    // CCNo and CCID.
    IntField CC_No{this, "CC_No", InKey};
    TextField CC_ID{this, "CC_ID", characters(10), InKey};
    TextField Description{this, "Description", characters(40)};
    IntField Closed{this, "Closed", Short};
};
extern thread_local GLCOSTCENTER GLC8;

struct GLBATCH : FileManager {
    GLBATCH() : FileManager("GLBATCH", "GLB2") {}

    TextField BatchID{this, "BatchID", characters(10), InKey};
    TextField Description{this, "Description", characters(50)};
};
extern thread_local GLBATCH GLB2;

struct GLBATCHUSERS : FileManager {
    GLBATCHUSERS() : FileManager("GLBATCHUSERS", "GLBU") {}

    // The two key fields are the whole row: a login is tied to a batch by the row being there, and
    // untied by deleting it.
    TextField BatchID{this, "BatchID", characters(10), InKey};
    TextField LoginID{this, "LoginID", characters(12), InKey};
};
extern thread_local GLBATCHUSERS GLBU;

struct GLJOURNALTYPE : FileManager {
    GLJOURNALTYPE() : FileManager("GLJOURNALTYPE", "GLJ") {}

    TextField JournalType{this, "JournalType", characters(5), InKey};
    TextField Description{this, "Description", characters(40)};
    IntField System_{this, "System_", Short};
    TextField Numbering{this, "Numbering", characters(1)};
    IntField Budget_{this, "Budget_", Short};
    TextField XRType{this, "XRType", characters(5)};
};
extern thread_local GLJOURNALTYPE GLJ;

struct GLJOURNALTYPEUSERS : FileManager {
    GLJOURNALTYPEUSERS() : FileManager("GLJOURNALTYPEUSERS", "GLJU") {}

    TextField JournalType{this, "JournalType", characters(5), InKey};
    TextField LoginID{this, "LoginID", characters(12), InKey};
};
extern thread_local GLJOURNALTYPEUSERS GLJU;

struct GLTRHDR : FileManager {
    GLTRHDR() : FileManager("GLTRHDR", "GLT6") {}

    TextField JournalNo{this, "JournalNo", characters(15), InKey};
    IntField Posted{this, "Posted", Short};
};
extern thread_local GLTRHDR GLT6;

} // namespace kestrova::wemba
