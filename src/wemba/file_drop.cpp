/*
 * Reads a table, with its relations, row by row through the record buffers, and turns the rows
 * that pass the filter into the entries of a drop list. ResetQueue() and AnyRow() share one walk,
 * Visit(), which puts the buffers back afterwards. An image of each offered row is kept, so that a
 * choice can fill the table's buffer without another query.
 */
#include "wemba/file_drop.h"

#include "runtime/expression.h"
#include "sql/session.h"

namespace kestrova::wemba {

FileDropClass::FileDropClass(WindowManager& manager, Drop& drop, FileManager& table, const Variable& shown,
                             const Variable& key, std::string filter)
    : WindowComponent(manager), drop_(drop), view_(table), shown_(shown), key_(key), filter_(std::move(filter)) {
    manager.OnEdited(drop, [this] { TakeChoice(); });
}

void FileDropClass::ResetQueue() {
    std::vector<Choice> offered;
    rows_.clear();
    Visit([&] {
        // A join can give one primary row several times, and the ordering puts these side by side:
        // keys 5, 5, 7 are offered as 5, 7. Comparing with the last offered entry lets a later
        // joined row pass where an earlier one failed.
        const bool repeatedByJoin = !offered.empty() && key_ == offered.back().value;
        if (!repeatedByJoin && Passes()) {
            offered.push_back({(shown_.blank() ? key_ : shown_).value().text(), key_.value()});
            rows_.push_back(view_.Primary().Save());
        }
        return true;
    });
    drop_.setChoices(std::move(offered));
}

bool FileDropClass::AnyRow(const std::function<bool()>& test) {
    bool found = false;
    Visit([&] {
        found = test();
        return !found;
    });
    return found;
}

void FileDropClass::Visit(const std::function<bool()>& visit) {
    FileManager& table = view_.Primary();
    const sql::Result answer = sql::session().execute(fmt::format(
        "select {} from {} order by {}", view_.AllExpressions(), view_.From(), table.Expressions(table.Key())));
    const auto buffers = view_.Save();
    for (int row = 0; row < answer.rows(); ++row) {
        view_.Load(answer, row);
        if (!visit())
            break;
    }
    view_.Restore(buffers);
}

void FileDropClass::Reset(bool force) {
    if (force)
        ResetQueue();
}

bool FileDropClass::Passes() const {
    if (passes_)
        return passes_();
    if (filter_.empty())
        return true;
    // A bound name hides a field or global of the same name.
    const auto verdict = evaluate(filter_, [this](const std::string& name) {
        for (const auto& [boundName, value] : bound_)
            if (equalIgnoringCase(boundName, name))
                return std::optional(value);
        return ValueOfName(name);
    });
    if (!verdict)
        throw std::logic_error("the filter cannot be evaluated: " + filter_);
    return !verdict->blank();
}

void FileDropClass::TakeChoice() {
    if (drop_.blank())
        return;
    // rows_ runs parallel to the choices, so the chosen position finds the image. It is restored
    // first because the sources below may be fields of this table.
    view_.Primary().Restore(rows_.at(static_cast<std::size_t>(drop_.chosen())));
    for (const auto& [source, target] : updates_)
        target->assign(source->value());
}

} // namespace kestrova::wemba
