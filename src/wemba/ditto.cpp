/*
 * Keeps the last remembered value of each field of a form and puts it back into the focused
 * control on the Ditto key or toolbar command. Remember() writes the history, which all windows
 * share under one mutex; TakeEvent() and AddCommands() read it through RememberedForFocus().
 */
#include "wemba/ditto.h"

#include <map>

namespace kestrova::wemba {
namespace {

std::mutex historyMutex;
/// By form and use-name.
std::map<std::pair<std::string, std::string>, Value> history;

} // namespace

Ditto::Ditto(WindowManager& manager, std::string formName, const FileManager& table)
    : WindowComponent(manager), formName_(std::move(formName)), table_(table) {}

void Ditto::Remember() const {
    const std::scoped_lock lock(historyMutex);
    // The key must equal the control's name, such as "?CITY" for a field named City.
    for (const Variable& field : table_.AllFields())
        history[{formName_, "?" + upper(field.name())}] = field.value();
}

std::optional<Value> Ditto::RememberedForFocus() const {
    const Control* focus = manager_.window.focus();
    if (focus == nullptr || !focus->editable())
        return std::nullopt;
    const std::scoped_lock lock(historyMutex);
    const auto found = history.find({formName_, focus->name()});
    return found == history.end() ? std::nullopt : std::optional(found->second);
}

Level Ditto::TakeEvent(const Event& event) {
    const bool wanted = (event.kind == Event::AlertKey && event.key == Key::Ditto) ||
                        (event.kind == Event::Toolbar && event.command == Command::Ditto);
    const auto value = wanted ? RememberedForFocus() : std::nullopt;
    auto* const control = dynamic_cast<BoundControl*>(manager_.window.focus());
    if (!value || control == nullptr)
        return Level::Proceed;

    // An entry gets the value as typed text in its own picture. Other controls have their variable
    // set directly, so acceptance is posted for them.
    if (const auto* entry = dynamic_cast<Entry*>(control)) {
        manager_.window.type(entry->picture().format(*value));
    } else {
        control->variable().assign(*value);
        manager_.PostAccepted(*control);
    }
    return Level::Stop;
}

void Ditto::AddCommands(std::vector<Command>& commands) const {
    // Offered just when there is a value to put in.
    if (RememberedForFocus())
        commands.push_back(Command::Ditto);
}

} // namespace kestrova::wemba
