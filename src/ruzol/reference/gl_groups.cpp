#include "ruzol/windows/gl_groups.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/guarded_list.h"
#include "ruzol/shared/id_check.h"

namespace kestrova::ruzol {
namespace {

constexpr int FullMonth = 1;

class GlGroupForm : public FormProcedure {
public:
    explicit GlGroupForm(GlGroupFormWindow& w) : FormProcedure("fTFAGLGroup", w, FAG), w_(w) {
        SetTitles("New FA GL Group", "Change FA GL Group");
        OnAccepted(w.id, [this] { return GroupIdCheck(); });
        OnAccepted(w.calcOption, [this] { ApplyCalcOption(); });
    }

private:
    Level Init() override {
        ApplyCalcOption();
        return Level::Proceed;
    }

    Level GroupIdCheck() { return CheckIdPunctuation(*this, w_.id, "Warning: Group ID"); }

    /// Only full months have a cut-off day.
    void ApplyCalcOption() {
        w_.cutOff.enable(FAG.CalcOption == FullMonth);
        if (FAG.CalcOption != FullMonth)
            FAG.CutOffDate = 0;
    }

    GlGroupFormWindow& w_;
};

} // namespace

void TFAGLGROUP() {
    GlGroupListWindow w;
    GuardedList procedure("TFAGLGroup", w, FAG, FTFAGLGROUP);
    procedure.list.OnRowAction(w.accountDetails, TFAGLGROUPDETAIL);
    procedure.Run();
}

void FTFAGLGROUP() {
    GlGroupFormWindow w;
    GlGroupForm(w).Run();
}

} // namespace kestrova::ruzol
