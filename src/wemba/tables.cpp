/*
 * Defines the per-thread record buffers that the table headers declare and lists their addresses
 * for code that has to go through a thread's tables. A row fetched in one thread is therefore not
 * in another thread's buffer. A new buffer takes three steps: the extern line in its header, the
 * definition here and an entry in ThreadTables.
 */
#include "wemba/tables.h"

namespace kestrova::wemba {

thread_local KVENTITY KVE;
thread_local KVSITE KVS1;
thread_local KVCOUNTRY KVC2;
thread_local INUNIT INU;
thread_local KVPERIOD KVP;
thread_local KVCURRENCY KVC;
thread_local KVXRTYPE KVXT;
thread_local KVXRPERIOD KVX3;
thread_local KVAPPROVALSET KVA;
thread_local KVAPPROVALSETDTL KVA2;
thread_local KVEMPLOYEE KVEM;
thread_local KVEMPLOYEEENTITIES KVEM2;
thread_local KVTEMPEXCEPTIONLOG KVE2;
thread_local KV_PRINTBUTTONPARAMETER KVPBP;
// These seven share the table GLCOA, which their constructor fills in, so the alias is what tells
// them apart in SQL and must stay unique.
thread_local GLCOA GLC7{"GLC7"};
thread_local GLCOA GLC{"GLC"};
thread_local GLCOA GLC2{"GLC2"};
thread_local GLCOA GLC3{"GLC3"};
thread_local GLCOA GLC4{"GLC4"};
thread_local GLCOA GLC1{"GLC1"};
thread_local GLCOA GLC11{"GLC11"};
thread_local GLCOSTCENTER GLC8;
thread_local GLBATCH GLB2;
thread_local GLBATCHUSERS GLBU;
thread_local GLJOURNALTYPE GLJ;
thread_local GLJOURNALTYPEUSERS GLJU;
thread_local GLTRHDR GLT6;
thread_local FA_Setup FAS;
thread_local FA_Parent FAP{"FA_ParentCategory", "FAP"};
thread_local FA_Parent FAP1{"FA_ParentGroup", "FAP1"};
thread_local FA_Parent FAP2{"FA_ParentLocation", "FAP2"};
thread_local FA_Category FAC;
thread_local FA_Group FAG2;
thread_local FA_Location FAL;
thread_local FA_Department FAD;
thread_local FA_GLGroup FAG;
thread_local FA_GLGroupDtl FAG1;
thread_local FA_TRType FAT2;
thread_local FA_TRTypeUsers FAT3;
thread_local FA_Numbering FAN;
thread_local FAHeader FAH{"FAHeader1", "FAH"};
thread_local FAHeader FAH1{"FAHeader2", "FAH1"};
thread_local FAHeader FAH2{"FAHeader3", "FAH2"};
thread_local FAHeader FAH3{"FAHeader4", "FAH3"};
thread_local FA_Item FAI{"FAI"};
thread_local FA_Item FAI1{"FAI1"};
thread_local FA_ItemAdditionalRemarks FAIA;
thread_local FA_ExtFiles FAE;
thread_local FA_BOM FAB1;
thread_local FA_Balance FAB{"FA_Balance", "FAB"};
thread_local VFA_Balance VFA;
thread_local FA_Trans FAT;
thread_local FA_TransDtl FAT4;
thread_local FA_TransApproval FAT1;
thread_local KVAdditionalRemarks KVAR;
thread_local KVAdditionalRemarksDetail KVAD;

// The addresses are those of the calling thread's buffers and dangle once that thread ends, so the
// result must not outlive it. The order is that of the definitions above; the compiler does not
// report a buffer that is left out.
std::vector<FileManager*> ThreadTables() {
    return {&KVE,  &KVS1, &KVC2, &INU,  &KVP,  &KVC,  &KVXT,  &KVX3, &KVA,  &KVA2, &KVEM, &KVEM2, &KVE2, &KVPBP,
            &GLC7, &GLC,  &GLC2, &GLC3, &GLC4, &GLC1, &GLC11, &GLC8, &GLB2, &GLBU, &GLJ,  &GLJU,  &GLT6, &FAS,
            &FAP,  &FAP1, &FAP2, &FAC,  &FAG2, &FAL,  &FAD,   &FAG,  &FAG1, &FAT2, &FAT3, &FAN,   &FAH,  &FAH1,
            &FAH2, &FAH3, &FAI,  &FAI1, &FAIA, &FAE,  &FAB1,  &FAB,  &VFA,  &FAT,  &FAT4, &FAT1,  &KVAR, &KVAD};
}

} // namespace kestrova::wemba
