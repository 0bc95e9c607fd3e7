#include "ruzol/windows/item_form.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/register/item_state.h"
#include "ruzol/shared/caretaker_check.h"
#include "ruzol/shared/extra_field_caption.h"
#include "ruzol/shared/id_check.h"
#include "ruzol/shared/rights.h"
#include "wemba/file_drop.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

/// Gives the asset its category's next id, and moves that counter on. A number that was drawn is never given back, so
/// after a clash with an existing id the next try has a new one.
bool DrawAutomaticId() {
    const auto refuse = [](const std::string& reason) {
        Message(reason, "Create FA ID", IconError);
        return false;
    };
    if (!FAC.Fetch(FAI.CategoryID) || FAC.Prefix.blank())
        return refuse("Missing Category prefix for automatic FA ID numbering");

    const auto room = static_cast<int>(FAI.FA_ID.capacity().characters - length(FAC.Prefix.get()));
    if (FAC.CL > room)
        return refuse("The Category prefix and counter length are too long for an FA ID");

    FAI.FA_ID = fmt::format("{}{:0{}}", FAC.Prefix, FAC.NextNo.get(), std::max(FAC.CL.get(), 1));
    // As a decimal, so that the database refuses a counter that has run out, where an int would wrap around.
    FAC.NextNo.assign(FAC.NextNo.value().number() + 1);
    return FAC.Update();
}

class ItemForm : public FormProcedure {
public:
    explicit ItemForm(ItemFormWindow& itemWindow) : FormProcedure("fFAItems", itemWindow, FAI), w(itemWindow) {
        SetTitles("New Fixed Asset Item", "Change Fixed Asset Item");
        OnAccepted(w.id, [this] { return CheckIdPunctuation(*this, w.id, "Warning: FA ID"); });
        Link(w.group, FAG2, TFAITEMGROUP);
        Link(w.category, FAC, TFAITEMCATEGORY);
        Link(w.glGroup, FAG, TFAITEMGLGROUP);
        Link(w.department, FAD, TFAITEMDEPT);
        Link(w.location, FAL, FABROWSELOCATION);
        Link(w.entity, KVE, FABROWSEENTITY);
        OnEdited(w.category.id, [this] { TakeCategoryDefaults(); });
        OnEdited(w.entity.id, [this] { ProposeCaretaker(); });
        OnEdited(w.underConstruction, [this] { TakeUnderConstruction(); });
        AddCaretakerLookup(*this, w.caretaker.lookup, FAI.EntityID);

        if (GLO.FAIDNUMBERING == TypedIds)
            Require({w.id});
        Require({w.description, w.group.id, w.category.id, w.glGroup.id, w.department.id, w.location.id, w.entity.id,
                 w.unit, w.age, w.ageTax, w.method, w.methodTax});

        UpdateButtons& update = w.remarks.update;
        remarks_.InitUpdate(update.insert, update.change, update.remove, FFAITEMADDITIONALREMARKS);
        rights_.GuardUpdates(update, " Remark");
    }

private:
    /// An id that the table does not have is cleared without a word, and its later handlers do not run.
    void Link(LinkedId& link, FileManager& table, Call picker) {
        AddLookup(link.lookup, table.Key().front(), std::move(picker));
        OnEdited(link.id, [this, &link, &table] {
            if (table.Fetch(link.id.variable()))
                return Level::Proceed;
            link.id.variable().clear();
            return StopAt(link.id);
        });
    }

    void PrimeFields() override {
        FAI.Depreciate = 1;
        FormProcedure::PrimeFields();
    }

    Level Init() override {
        if (Request == RequestInsert)
            StartNewItem();
        if (Request == RequestChange)
            ApplyLocks();
        caretakerProposal_ = FAI.CaretakerID;
        FetchDescriptions();
        ApplyCaptions();
        GLO.FAID = FAI.FA_ID;
        remarks_.SetGlobalFilter(sql::format(R"(FAIA."FA_ID" = {})", GLO.FAID));
        return Level::Proceed;
    }

    void StartNewItem() {
        FAI.EntryUser = GLO.CURRENTLOGIN;
        FAI.EntryDate_DATE = ServerDate(OnError::FileError());
        FAI.EntryDate_TIME = ServerTime(OnError::FileError());
        w.id.disable(GLO.FAIDNUMBERING == AutomaticIds);
        // Remarks can only hang on an asset that is stored.
        disable({w.remarks.update.insert, w.remarks.update.change, w.remarks.update.remove});
    }

    /// A test that could not be made locks its fields as well.
    void ApplyLocks() {
        w.id.disable();
        w.category.disable();
        // The database keeps an added asset's GL group, whose accounts its entries have been booked to.
        if (FAI.Added == 1)
            w.glGroup.disable();
        if (ItemIsDepreciated(FAI.FA_ID) != Answer::No || FAI.Added == 1) {
            w.entity.disable();
            disable({w.depreciate, w.dateToFa, w.age, w.ageTax, w.salvage1, w.salvage2, w.salvageTax1, w.salvageTax2,
                     w.method, w.methodTax, w.unit, w.annualized});
        }
        FAT.FA_ID = FAI.FA_ID;
        if (FAT.FetchBy({FAT.FA_ID}) && FAT.Approved == 1)
            disable({w.added});
        // Cleared once after its addition, the box puts the asset into service; it is never set again.
        if (FAI.Added == 1 && FAI.UnderCons == 0)
            disable({w.underConstruction});
        goesIntoService_ = FAI.Added == 1 && FAI.UnderCons != 0;
        storedDateToFa_ = FAI.Date_To_FA.value();
        if (ItemIsInTransactions(FAI.FA_ID) != Answer::No)
            for (LinkedId* moved : {&w.location, &w.department, &w.caretaker})
                moved->disable();
    }

    /// Clearing the box on an added asset shows the day that the database will give it, and says what the save does;
    /// setting it again gives back the stored date.
    void TakeUnderConstruction() {
        if (!goesIntoService_)
            return;
        FAI.Date_To_FA.assign(storedDateToFa_);
        if (FAI.UnderCons != 0 ||
            !SqlPassThrough(
                DUM.ResultDate,
                sql::format("select DBA.in_service_day(Date_Added) from DBA.FA_Item where FA_ID = {}", FAI.FA_ID),
                OnError::FileError()))
            return;
        FAI.Date_To_FA = DUM.ResultDate.get();
        Message(fmt::format("Saving puts asset {} into service on {}, the day on which its life starts. It cannot be "
                            "put under construction again.",
                            FAI.FA_ID, Picture("@d6-").format(FAI.Date_To_FA.value())),
                "Under Construction", IconInfo);
    }

    /// A blank id leaves a blank description.
    static void FetchDescriptions() {
        FAG2.Fetch(FAI.GroupID);
        FAC.Fetch(FAI.CategoryID);
        FAG.Fetch(FAI.GLGroupID);
        FAD.Fetch(FAI.DeptID);
        FAL.Fetch(FAI.LocationID);
        KVE.Fetch(FAI.EntityID);
        KVEM.Fetch(FAI.CaretakerID);
    }

    void ApplyCaptions() {
        if (!FAS.Fetch(1))
            return;
        ApplyCaption(w.string1, FAS.ItemString1Caption);
        ApplyCaption(w.string2, FAS.ItemString2Caption);
        ApplyCaption(w.string3, FAS.ItemString3Caption);
        ApplyCaption(w.string4, FAS.ItemString4Caption);
        ApplyCaption(w.numeric1, FAS.ItemNumeric1Caption);
        ApplyCaption(w.numeric2, FAS.ItemNumeric2Caption);
        ApplyCaption(w.numeric3, FAS.ItemNumeric3Caption);
        ApplyCaption(w.numeric4, FAS.ItemNumeric4Caption);
        ApplyCaption(w.date1, FAS.ItemDate1Caption);
    }

    void TakeCategoryDefaults() {
        if (FAI.Added != 0)
            return;
        caretakerProposal_ = FAC.CaretakerID;
        FAI.UnitID = FAC.UnitID;
        FAI.AgeInMo = FAC.AgeInMo;
        FAI.AgeInMoTax = FAC.AgeInMoTax;
        FAI.DeprMtd = FAC.DeprMtd;
        FAI.DeprMtdTax = FAC.DeprMtdTax;
        if (!FAI.EntityID.blank())
            ProposeCaretaker();
    }

    /// The proposed employee, blocked or not, takes care of the asset. Nobody does who is not linked to its entity: no
    /// transfer could name such a caretaker as the old one.
    void ProposeCaretaker() const {
        if (KVEM.Fetch(caretakerProposal_))
            FAI.CaretakerID = caretakerProposal_;
        if (!KVEM2.Fetch(FAI.CaretakerID, FAI.EntityID))
            FAI.CaretakerID.clear();
        KVEM.Fetch(FAI.CaretakerID);
    }

    Level TakeEvent(const Event& event) override {
        GLO.FAID = FAI.FA_ID;
        return FormProcedure::TakeEvent(event);
    }

    Level TakeCompleted() override {
        if (Request == RequestInsert && GLO.FAIDNUMBERING == AutomaticIds && !DrawAutomaticId())
            return Level::Stop;
        if (Request == RequestChange)
            FAI.ChangeUser = GLO.CURRENTLOGIN;
        return FormProcedure::TakeCompleted();
    }

    ItemFormWindow& w;
    Rights rights_{*this, "fFAItems", "Access|Insert Remark|Change Remark|Delete Remark"};
    FileDropClass currencies_{*this, w.currency, KVC, KVC.CurrencyID, KVC.CurrencyID};
    FileDropClass units_{*this, w.unit, INU, INU.Description, INU.UnitID};
    QBRSQL1 remarks_{*this, w.remarks.list, FAIA};
    /// Added under construction: clearing the box puts the asset into service.
    bool goesIntoService_ = false;
    Value storedDateToFa_;
    /// The category's default caretaker, or the one that a changed asset had.
    std::string caretakerProposal_;
};

} // namespace

void FFAITEMS() {
    ItemFormWindow w;
    ItemForm(w).Run();
}

void FFAITEMADDITIONALREMARKS() {
    RemarkWindow w("FA_KVAdditionalRemarks", FAIA.Remarks);
    FormProcedure procedure("fFAItemAdditionalRemarks", w, FAIA);
    procedure.SetTitles("Record Will Be Added", "Record Will Be Changed");
    procedure.Prime(FAIA.FA_ID, GLO.FAID);
    procedure.Require({w.remarks});
    procedure.Run();
}

} // namespace kestrova::ruzol
