#pragma once

#include "wemba/view_manager.h"
#include "wemba/window_manager.h"

#include <functional>

namespace kestrova::wemba {

/// Feeds a drop list from a table, in the order of its primary key. Choosing an entry stores its `key` in the drop's
/// variable and leaves its row in the table's buffer, before any handler that is added after this object runs.
class FileDropClass : public WindowComponent {
public:
    FileDropClass(WindowManager& manager, Drop& drop, FileManager& table, const Variable& shown, const Variable& key,
                  std::string filter = {});

    /// An expression of the runtime, not SQL, over fields, globals and bound names.
    void SetFilter(std::string filter) { filter_ = std::move(filter); }
    /// A test of the row in the buffers, in place of an expression.
    void SetFilter(std::function<bool()> passes) { passes_ = std::move(passes); }
    void Bind(const std::string& name, Value value) { bound_.emplace_back(name, std::move(value)); }
    void AddRelation(Relation relation) { view_.AddRelation(std::move(relation)); }
    /// Another field to copy when the user chooses an entry.
    void AddUpdateField(const Variable& source, Variable& target) { updates_.emplace_back(&source, &target); }

    /// Reads the table again. The buffers stay as they are.
    void ResetQueue();
    /// Whether a row of the table, read as the drop reads it, passes the test. The buffers stay as they are.
    bool AnyRow(const std::function<bool()>& test);

protected:
    void Open() override { ResetQueue(); }

private:
    void Reset(bool force) override;
    bool Passes() const;
    void TakeChoice();
    /// Puts each row into the buffers in turn, until the visit gives false.
    void Visit(const std::function<bool()>& visit);

    Drop& drop_;
    ViewManager view_;
    const Variable& shown_;
    const Variable& key_;
    std::string filter_;
    std::function<bool()> passes_;
    std::vector<std::pair<std::string, Value>> bound_;
    std::vector<std::pair<const Variable*, Variable*>> updates_;
    std::vector<RecordImage> rows_;
};

} // namespace kestrova::wemba
