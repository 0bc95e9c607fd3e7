#pragma once

#include "ruzol/windows/transfer.h"
#include "wemba/window_manager.h"

namespace kestrova::ruzol {

/// The tab of a transfer form that says what moves: department, location and caretaker, each from an old value to a new
/// one. It finds the transfer's type in FAT2.
class TransferMoves {
public:
    /// `onSourceChange` hears when a box has been unticked or an old value has passed its tests.
    TransferMoves(WindowManager& form, TransferWindow& w, std::function<void()> onSourceChange);

    /// Shows the values of the ticked boxes only.
    void ShowTicked();
    void ShowDescriptions();
    /// For a new entity: clears the caretakers who are not linked to it.
    void CaretakerEntityCheck();
    /// Puts the focus on the first new value that is missing.
    bool HasNewValues();

    Controls Boxes() const;
    /// The entries with their lookup buttons.
    Controls OldValues() const;
    Controls NewValues() const;

private:
    struct Kind {
        MoveControls& controls;
        FileManager& table;
        Variable& key;
        const Variable& description;
        Call lookup;
        /// Reads the row with that id, and tells whether this transfer may name it.
        bool (*fetchFitting)(const std::string& id);
    };

    void SetUp(const Kind& kind);
    void Untick(MoveControls& move);
    Level CheckValue(const Kind& kind, MoveValueControls& value, const MoveValueControls& other);
    Controls Values(MoveValueControls MoveControls::*side) const;

    WindowManager& form_;
    TransferWindow& w_;
    std::function<void()> onSourceChange_;
    std::array<Kind, 3> kinds_;
};

} // namespace kestrova::ruzol
