#pragma once

#include "wemba/window_manager.h"

namespace kestrova::wemba {

/// The ditto key, Ctrl+', gives a field the value that it had in the record which the same form saved last. It serves
/// the controls that bear the name of one of the record's fields, and counts as typing, so the field's checks run.
class Ditto : public WindowComponent {
public:
    Ditto(WindowManager& manager, std::string formName, const FileManager& table);

    void Remember() const;

private:
    Level TakeEvent(const Event& event) override;
    void AddCommands(std::vector<Command>& commands) const override;
    std::optional<Value> RememberedForFocus() const;

    std::string formName_;
    const FileManager& table_;
};

} // namespace kestrova::wemba
