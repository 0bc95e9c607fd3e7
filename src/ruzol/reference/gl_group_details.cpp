#include "ruzol/windows/gl_group_details.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/guarded_list.h"
#include "wemba/file_drop.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

void ShowAccount(AccountRow& row, const GLCOA& chart) {
    row.code = chart.Code;
    row.description = chart.LongDesc;
}

/// What the two detail forms do alike.
class DetailForm : public FormProcedure {
public:
    DetailForm(std::string procedureName, GlDetailWindow& w)
        : FormProcedure(std::move(procedureName), w, FAG1), rows_(w.accounts) {
        SetTitles("New FA GL Group Detail", "Change FA GL Group Detail");
        Prime(FAG1.ID, FAG.ID);
    }

protected:
    /// Takes the account whose `key` is what the user typed. One that does not suit is cleared without a message.
    Level CheckAccount(AccountRow& row, GLCOA& chart, Variable& key) {
        key.assign(row.typed.variable().value());
        const bool suits = chart.FetchBy({key}) && SuitsDetailRow(chart);
        if (!suits)
            chart.Clear();
        row.account.id = chart.COAID;
        ShowAccount(row, chart);
        return suits ? Level::Proceed : StopAt(row.typed);
    }

    std::deque<AccountRow>& rows_;

private:
    Level Init() override {
        for (AccountRow& row : rows_)
            if (row.account.id != 0 && GLC7.Fetch(row.account.id))
                ShowAccount(row, GLC7);
        return Level::Proceed;
    }
};

/// The entity is chosen first, and the accounts are typed as codes. OK needs all six to pass.
class AccountCodeForm : public DetailForm {
public:
    explicit AccountCodeForm(GlDetailFormWindow& w) : DetailForm("fTFAGLGroupDetail2", w), entity_(w.entity) {
        for (AccountRow& row : rows_) {
            OnAccepted(row.typed, [this, &row] { return AccountCodeCheck(row); });
            AddLookup(row.lookup, row.account.pickerChart.Code, row.account.picker);
        }
    }

private:
    Level AccountCodeCheck(AccountRow& row) {
        return CheckAccount(row, row.account.pickerChart, row.account.pickerChart.Code);
    }

    void EntityLock() {
        entity_.enable(std::ranges::all_of(rows_, [](const AccountRow& row) { return row.account.id == 0; }));
    }

    Level TakeEvent(const Event& event) override {
        const Level level = DetailForm::TakeEvent(event);
        if (!window.acceptingAll())
            EntityLock();
        return level;
    }

    Drop& entity_;
    FileDropClass entities_{*this, entity_, KVE, KVE.Description, KVE.EntityID};
};

/// The older form: the entity and the accounts are typed as ids, and an account is tested only as it is entered.
class AccountIdForm : public DetailForm {
public:
    explicit AccountIdForm(OlderGlDetailFormWindow& w) : DetailForm("fTFAGLGroupDetail", w) {
        OnAccepted(w.entity, [this, &w] { return LookupUnknown(w.entity, KVE, KVE.EntityID, FABROWSEENTITY); });
        AddLookup(w.entityLookup, KVE.EntityID, FABROWSEENTITY);
        for (AccountRow& row : rows_) {
            OnEdited(row.typed, [this, &row] { return AccountIdCheck(row); });
            AddLookup(row.lookup, GLC7.COAID, FABROWSEGLCOA);
        }
    }

private:
    Level AccountIdCheck(AccountRow& row) { return CheckAccount(row, GLC7, GLC7.COAID); }
};

} // namespace

void TFAGLGROUPDETAIL() {
    GlDetailListWindow w;
    GuardedList procedure("TFAGLGroupDetail", w, FAG1, CHOOSE_FAGLGROUP_FORM);
    for (const GroupAccount& account : GroupAccounts())
        procedure.list.AddRelation({account.listChart, {account.id}});
    procedure.list.SetGlobalFilter(sql::format(R"(FAG1."ID" = {})", FAG.ID));
    procedure.Run();
}

void CHOOSE_FAGLGROUP_FORM() {
    FTFAGLGROUPDETAIL2();
}

void FTFAGLGROUPDETAIL2() {
    GlDetailFormWindow w;
    AccountCodeForm(w).Run();
}

void FTFAGLGROUPDETAIL() {
    OlderGlDetailFormWindow w;
    AccountIdForm(w).Run();
}

} // namespace kestrova::ruzol
