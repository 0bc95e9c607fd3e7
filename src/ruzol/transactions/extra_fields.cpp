/*
 * Connects the four text fields, the number and the date of a transaction form to the setup row in
 * FAS, the value-list buffers and the user's rights. The constructor registers lookups, edit
 * checks and rights; Open then reads the setup row, applies captions and visibility, and ends with
 * ShowRecord. CheckValue reads the tie to a list from the FAS buffer at the moment of the edit.
 */
#include "ruzol/transactions/extra_fields.h"

#include "ruzol/ruzol.h"
#include "ruzol/shared/extra_field_caption.h"

namespace kestrova::ruzol {

ExtraFields::ExtraFields(WindowManager& form, ExtraFieldsPane& pane, Rights& rights, const TransactionKind& kind)
    : WindowComponent(form),
      pane_(pane), texts_{{{pane.texts[0], FAS.TransString1Caption, FAS.TransString1Lookup, FAH, TFAHEADER1},
                           {pane.texts[1], FAS.TransString2Caption, FAS.TransString2Lookup, FAH1, TFAHEADER2},
                           {pane.texts[2], FAS.TransString3Caption, FAS.TransString3Lookup, FAH2, TFAHEADER3},
                           {pane.texts[3], FAS.TransString4Caption, FAS.TransString4Lookup, FAH3, TFAHEADER4}}} {
    if (Entry& fourth = pane.texts[3].entry; kind.form.looksUpString4)
        form.OnEdited(fourth, [&form, &fourth] { return form.LookupUnknown(fourth, FAH3, FAH3.ID, TFAHEADER4); });
    // The handlers keep references into texts_, so this object must stay in place for as long as
    // the form can call them.
    for (int number = 0; const Text& text : texts_) {
        form.AddLookup(text.controls.lookup, text.values.ID, text.lookup);
        form.OnEdited(text.controls.entry, [&text] { return CheckValue(text); });
        rights.Hides(fmt::format("ExtraField{}", ++number), text.controls.group);
    }
    rights.Hides("ExtraField5", pane.numberGroup);
    rights.Hides("ExtraField6", pane.dateGroup);
    rights.Disables("ExtraFields", pane.all);
}

void ExtraFields::Open() {
    FAS.Fetch(1);
    for (const Text& text : texts_) {
        ApplyCaption(text.controls.entry, text.caption);
        show({text.controls.lookup, text.controls.description}, !text.caption.blank() && text.tiedToList == 1);
    }
    ApplyCaption(pane_.number, FAS.TransNumeric1Caption);
    ApplyCaption(pane_.date, FAS.TransDate1Caption);
    ShowRecord();
}

void ExtraFields::ShowRecord() {
    for (const Text& text : texts_)
        text.values.Fetch(text.controls.entry.variable());
}

Controls ExtraFields::Editable() const {
    Controls controls{pane_.number, pane_.date};
    for (const Text& text : texts_)
        controls.insert(controls.end(), {text.controls.entry, text.controls.lookup});
    return controls;
}

// Stops only for a filled-in value of a tied field that is not found or has Blocked = 1, and then
// clears both the field and its value buffer. The blank test comes last, so the fetch is made for
// an emptied field too.
Level ExtraFields::CheckValue(const Text& text) {
    Variable& field = text.controls.entry.variable();
    if (text.tiedToList != 1 || (text.values.Fetch(field) && text.values.Blocked != 1) || field.blank())
        return Level::Proceed;
    field.clear();
    text.values.Clear();
    return Level::Stop;
}

} // namespace kestrova::ruzol
