/*
 * Runs one list and one form for four sets of values, chosen by a number from 1 to 4. The number
 * selects a description with the buffer, caption, prompts and report of that field, and the
 * windows and procedures are built from it. The exported functions only supply the number.
 */
#include "ruzol/windows/extra_field_values.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/pass_through.h"
#include "ruzol/shared/print_report.h"
#include "ruzol/shared/rights.h"

// The values that the four extra text fields of a transaction may take.
namespace kestrova::ruzol {
namespace {

// Holds references to global buffers and captions, so copying it does not copy a record.
struct ExtraField {
    int number;
    FAHeader& values;
    const TextField& caption;
    ValueFormTexts formTexts;
    /// Blank where there is no report.
    std::string reportId{};
    bool fixedColumns = false;
};

ExtraField ExtraFieldNumbered(int number) {
    // The entries stand in the order of their numbers, because number 3 is fetched from index 2. A
    // number outside 1 to 4 makes at() throw.
    const std::array<ExtraField, 4> fields{{
        {1, FAH, FAS.TransString1Caption, {"?KVH:ID:PROMPT", "?KVH:DESCRIPTION:PROMPT"}, "", true},
        {2, FAH1, FAS.TransString2Caption, {"?KVH2:ID:PROMPT", "?KVH2:DESCRIPTION:PROMPT"}, "3510017"},
        {3, FAH2, FAS.TransString3Caption, {"?KVH3:ID:PROMPT", "?KVH3:DESCRIPTION:PROMPT", "Blocked"}, "3510018"},
        {4, FAH3, FAS.TransString4Caption, {"?PROMPT2", "?PROMPT3"}, "3510019"},
    }};
    return fields.at(number - 1);
}

// Adds two things to the plain form: a right that governs the Blocked field, and a refusal to
// delete a value that transactions still use.
class ValueForm : public FormProcedure {
public:
    ValueForm(const ExtraField& field, ValueFormWindow& w)
        : FormProcedure(fmt::format("fFAHeader{}", field.number), w, field.values), field_(field),
          rights_(*this, ProcedureName(), "Access|Blocked") {
        rights_.Disables("Blocked", w.blocked);
        Require({w.id});
    }

private:
    Level PrimeUpdate() override {
        // The usage query runs only for a delete, and before the base class begins its own work on
        // the record.
        return Request == RequestDelete && !MayDelete() ? Level::Stop : FormProcedure::PrimeUpdate();
    }

    bool MayDelete() const {
        // The number becomes part of the column name, so field 3 is looked for in String3.
        const Answer inUse =
            Probe(sql::format("select first 1 from DBA.FA_Trans where String{} = {}", field_.number, field_.values.ID),
                  OnError::Stop());
        if (inUse == Answer::Yes)
            Message("Cannot delete because ID is exist in FA transaction", "Warning", IconError);
        // Only a clear No allows the delete; a query without an answer does not.
        return inUse == Answer::No;
    }

    const ExtraField& field_;
    Rights rights_;
};

void RunValueForm(int number) {
    // Declared first, as the form keeps a reference to it and must not outlive it.
    const ExtraField field = ExtraFieldNumbered(number);
    ValueFormWindow w(field.values, field.formTexts);
    ValueForm(field, w).Run();
}

class ValueList : public ListProcedure {
public:
    // The procedure runs as TFAHeader with the number, but its rights are looked up under
    // TKVHeader with the same number.
    ValueList(const ExtraField& field, ValueListWindow& w)
        : ListProcedure(fmt::format("TFAHeader{}", field.number), w, field.values), field_(field),
          rights_(*this, fmt::format("TKVHeader{}", field.number), "Access|Insert|Change|Delete|Select|Print") {
        SetForm([this] { RunValueForm(field_.number); });
        SetSortChoices(SortChoicesOf(w.list));
        // When the list is opened to pick a value, blocked ones are left out. A null in Blocked
        // counts as 0, so such a value is still offered.
        if (list.SelectMode())
            list.SetGlobalFilter(fmt::format("isnull({},0)=0", field.values.Expression(field.values.Blocked)));

        // Field 1 has no report ID, so its print button is disabled whatever the user's rights
        // are.
        w.print.disable(field.reportId.empty());
        OnAccepted(w.print, [this] {
            PrintValueList(field_.reportId, fmt::format("Master GL Header Extra Field {}", field_.number));
        });

        rights_.GuardUpdates(w.update);
        rights_.Disables("Select", w.selectButton);
        rights_.Hides("Print", w.print);
    }

private:
    Level Init() override {
        // The caption from the setup row replaces the title. If the row cannot be read or the
        // caption is blank, the window keeps its own title.
        if (FAS.Fetch(1) && !field_.caption.blank())
            window.title = field_.caption;
        return ListProcedure::Init();
    }

    const ExtraField& field_;
    Rights rights_;
};

void RunValueList(int number) {
    // As in RunValueForm, the description has to outlive the list that refers to it.
    const ExtraField field = ExtraFieldNumbered(number);
    ValueListWindow w(field.values, field.fixedColumns);
    ValueList(field, w).Run();
}

} // namespace

void TFAHEADER1() {
    RunValueList(1);
}

void TFAHEADER2() {
    RunValueList(2);
}

void TFAHEADER3() {
    RunValueList(3);
}

void TFAHEADER4() {
    RunValueList(4);
}

void FFAHEADER1() {
    RunValueForm(1);
}

void FFAHEADER2() {
    RunValueForm(2);
}

void FFAHEADER3() {
    RunValueForm(3);
}

void FFAHEADER4() {
    RunValueForm(4);
}

} // namespace kestrova::ruzol
