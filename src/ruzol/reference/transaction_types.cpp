#include "ruzol/windows/transaction_types.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/reference/numbering.h"
#include "ruzol/shared/guarded_list.h"
#include "ruzol/shared/pass_through.h"
#include "ruzol/shared/rights.h"
#include "wemba/file_drop.h"

namespace kestrova::ruzol {
namespace {

constexpr int Addition = 1;
constexpr int TransactionNumberLength = 15;
constexpr int SequenceSetLength = 4;

/// A transaction number is the type's code, the sequence set and the counter.
int LongestCounter() {
    const int sequenceSet = FAT2.Numbering == numbering::Continuous ? 0 : SequenceSetLength;
    return TransactionNumberLength - static_cast<int>(length(FAT2.TrType.get())) - sequenceSet;
}

/// While one of two flags that exclude each other is set, the other is cleared and switched off.
void Exclude(const Check& flag, Check& other) {
    other.enable(flag.blank());
    if (!flag.blank())
        other.variable().clear();
}

/// The users belong to the type as it is stored, whatever code has been typed over it since.
void UpdateUser() {
    const RecordImage typed = FAT2.Save();
    FAT2.Revert();
    FTFATRTYPEUSERS();
    FAT2.Restore(typed);
}

void MakeCreatorOnlyUser() {
    SqlPassThrough(sql::format("delete from DBA.FA_TRTypeUsers where TrType = {}", FAT2.TrType), OnError::Stop());
    SqlPassThrough(sql::format("insert into DBA.FA_TRTypeUsers (TrType, LoginID) on existing skip values ({}, {})",
                               FAT2.TrType, GLO.CURRENTLOGIN),
                   OnError::Stop());
}

class TransactionTypeForm : public FormProcedure {
public:
    explicit TransactionTypeForm(TransactionTypeFormWindow& w) : FormProcedure("fTFATRType", w, FAT2), w_(w) {
        SetTitles("New Transaction Type", "Change Transaction Type");
        Prime(FAT2.SiteID, GLO.CURRENTSITEID);
        OnEdited(w.system, [this] { TakeSystem(); });
        OnEdited(w.openingBalance, [this] { Exclude(w_.openingBalance, w_.system); });
        OnEdited(w.kind, [this] { TakeKind(); });
        OnAccepted(w.numbering, [this] { TakeNumbering(); });
        OnAccepted(w.counterLength, [this] { return CheckCounterLength(); });
        Require({w.entity});

        users_.InitUpdate(w.update.insert, w.update.change, w.update.remove, UpdateUser);
        rights_.GuardUpdates(w.update);
    }

private:
    Level Init() override {
        users_.SetGlobalFilter(sql::format(R"(FAT3."TrType" = {})", FAT2.TrType));
        const bool isNew = Request == RequestInsert;
        w_.usersTab.enable(!isNew);
        enable({w_.kind, w_.entity}, isNew);
        if (FAT2.TransCode == Addition) {
            w_.openingBalance.show();
            Exclude(w_.openingBalance, w_.system);
            Exclude(w_.system, w_.openingBalance);
        }
        return Level::Proceed;
    }

    void TakeSystem() {
        if (FAT2.TransCode == Addition)
            Exclude(w_.system, w_.openingBalance);
    }

    /// Only additions can be opening balances.
    void TakeKind() {
        w_.openingBalance.show(FAT2.TransCode == Addition);
        if (FAT2.TransCode == Addition)
            return TakeSystem();
        FAT2.OpenBal_ = 0;
        w_.system.enable();
    }

    void TakeNumbering() {
        w_.counterLength.enable(FAT2.Numbering != numbering::Manual);
        if (FAT2.Numbering == numbering::Manual)
            FAT2.CL = 0;
    }

    Level CheckCounterLength() {
        if (FAT2.Numbering == numbering::Manual || FAT2.CL <= LongestCounter())
            return Level::Proceed;
        Message(fmt::format("Maximum Counter Length = {}", LongestCounter()), "Warning", IconError);
        return StopAt(w_.counterLength);
    }

    Level TakeCompleted() override {
        const Level level = FormProcedure::TakeCompleted();
        if (level == Level::Proceed && Request == RequestInsert)
            MakeCreatorOnlyUser();
        return level;
    }

    TransactionTypeFormWindow& w_;
    FileDropClass entities_{*this, w_.entity, KVE, KVE.EntityID, KVE.EntityID};
    FileDropClass rateTypes_{*this, w_.rateType, KVXT, KVXT.Description, KVXT.XRType, "KVXT:XRType <> ''"};
    FileDropClass taxRateTypes_{*this, w_.taxRateType, KVXT, KVXT.Description, KVXT.XRType, "KVXT:XRType <> ''"};
    FileDropClass approvalSets_{*this, w_.approvalSet, KVA, KVA.Description, KVA.AppSetID};
    QBRSQL1 users_{*this, w_.users, FAT3};
    Rights rights_{*this, "fTFATRType", "Access|Insert|Change|Delete"};
};

} // namespace

void TFATRTYPE() {
    TransactionTypeListWindow w;
    GuardedList procedure("TFATrType", w, FAT2, FTFATRTYPE, "Access|Insert|Change|Delete|CopyUsers|Numbering");
    procedure.list.OnSelection([&] { w.numbering.enable(FAT2.Numbering != numbering::Manual); });
    procedure.list.OnRowAction(w.numbering, TFANUMBERING);
    procedure.list.OnRowAction(w.copyUsers, [] { COPYUSERFA(FAT2.TrType); });
    procedure.rights.Hides("CopyUsers", w.copyUsers);
    procedure.rights.Hides("Numbering", w.numbering);
    procedure.Run();
}

void FTFATRTYPE() {
    TransactionTypeFormWindow w;
    TransactionTypeForm(w).Run();
}

} // namespace kestrova::ruzol
