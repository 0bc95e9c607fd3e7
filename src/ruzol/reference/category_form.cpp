/*
 * Edits a category, with its caretaker, cost center, unit and the counter for asset IDs. The
 * numbering setting decides which counter fields matter, and an overlong counter is corrected as
 * soon as it is entered.
 */
#include "ruzol/windows/category_form.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/reference/cost_center.h"
#include "ruzol/shared/caretaker_check.h"

namespace kestrova::ruzol {
namespace {

constexpr int LongestCounter = 25;

class CategoryForm : public FormProcedure {
public:
    explicit CategoryForm(CategoryFormWindow& w) : FormProcedure("fTFACategory", w, FAC), w_(w) {
        SetTitles("Record Will Be Added", "Record Will Be Changed");
        Prime(FAC.ParentID, FAP.ParentID);
        OnAccepted(w.counterLength, [this] { return LimitCounterLength(); });
        AddCaretakerLookup(*this, w.caretakerLookup, GLO.CURRENTENTITYID);

        Require({w.categoryId, w.description, w.costCenter});
        // Automatic numbering needs all three fields. Otherwise the next number and the length are
        // disabled, while the prefix stays open and optional.
        if (GLO.FAIDNUMBERING == AutomaticIds)
            Require({w.prefix, w.nextNo, w.counterLength});
        else
            disable({w.nextNo, w.counterLength});
    }

private:
    Level Init() override {
        // For the name, which a category without a caretaker leaves blank.
        KVEM.Fetch(FAC.CaretakerID);
        return Level::Proceed;
    }

    Level LimitCounterLength() {
        // A length of 25 passes. An entry of 30 is set to 25, and the user is told and brought
        // back to the field to see it.
        if (FAC.CL <= LongestCounter)
            return Level::Proceed;
        FAC.CL = LongestCounter;
        Message(fmt::format("Maximum counter length is {}.", LongestCounter));
        return StopAt(w_.counterLength);
    }

    CategoryFormWindow& w_;
    // Both drops use w_, so they must be declared after it.
    CostCenterDrop costCenter_{*this, w_.costCenter, FAS.CategoryCCNo, FAC.CCNo};
    FileDropClass units_{*this, w_.unit, INU, INU.UnitID, INU.UnitID};
};

} // namespace

void FTFACATEGORY() {
    CategoryFormWindow w;
    CategoryForm(w).Run();
}

} // namespace kestrova::ruzol
