#pragma once

#include "ruzol/shared/rights.h"
#include "ruzol/windows/transaction_form.h"

namespace kestrova::ruzol {

/// The extra fields of a transaction form. The setup row names them, and may tie the texts to their value lists.
class ExtraFields : public WindowComponent {
public:
    ExtraFields(WindowManager& form, ExtraFieldsPane& pane, Rights& rights, const TransactionKind& kind);

    /// Shows the descriptions of the values in FAT.
    void ShowRecord();
    /// What the user can edit.
    Controls Editable() const;

private:
    struct Text {
        ExtraTextControls& controls;
        const Variable& caption;
        const Variable& tiedToList;
        FAHeader& values;
        void (*lookup)();
    };

    void Open() override;
    static Level CheckValue(const Text& text);

    ExtraFieldsPane& pane_;
    std::array<Text, 4> texts_;
};

} // namespace kestrova::ruzol
