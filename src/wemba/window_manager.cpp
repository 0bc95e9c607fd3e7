/*
 * Drives a window through opening, events and closing, and carries requests and answers between
 * procedures in two globals. Perform() sets GlobalRequest, the called window's constructor takes
 * it, and Run() leaves the answer in GlobalResponse for Perform() to read. Components are opened,
 * sent events and killed in the order in which they were constructed. Reporting() turns a database
 * error in a step into Level::Stop.
 */
#include "wemba/window_manager.h"

#include "sql/connection.h"

#include <algorithm>
#include <utility>

namespace kestrova::wemba {

WindowComponent::WindowComponent(WindowManager& manager) : manager_(manager) {
    manager.components_.push_back(this);
}

WindowManager::WindowManager(std::string procedureName, Window& managed)
    : window(managed), Request(std::exchange(GlobalRequest, RequestNone)), procedureName_(std::move(procedureName)) {
    GlobalResponse = ResponseNone;
    window.commands = [this] {
        std::vector<Command> commands;
        for (const WindowComponent* component : components_)
            component->AddCommands(commands);
        return commands;
    };
}

void WindowManager::Run() {
    const RunningProcedure running(*Errors, procedureName_);
    bool opened = false;
    try {
        opened = Open();
        if (opened)
            window.run([this](const Event& event) { return Dispatch(event); });
    } catch (...) {
        Finish(opened);
        throw;
    }
    Finish(opened);
    // Written last, because windows opened from this one, even during Kill(), leave their own
    // answers in the same global.
    GlobalResponse = Response;
}

bool WindowManager::Open() {
    std::vector<WindowComponent*> opened;
    const Level level = Reporting([&] {
        if (!std::all_of(components_.begin(), components_.end(), std::mem_fn(&WindowComponent::Admit)))
            return Level::Stop;
        if (Prepare() != Level::Proceed || Init() != Level::Proceed)
            return Level::Stop;
        for (WindowComponent* component : components_) {
            component->Open();
            // Added only after Open() returns, so a component whose own Open() throws is not
            // killed.
            opened.push_back(component);
        }
        return Level::Proceed;
    });
    // When one of them fails, those before it must not go on believing that the window is open.
    if (level != Level::Proceed)
        for (WindowComponent* component : opened)
            component->Kill();
    return level == Level::Proceed;
}

void WindowManager::Finish(bool opened) {
    if (opened)
        for (WindowComponent* component : components_)
            component->Kill();
    // Also runs after a failed opening, so an override must cope with a half-prepared window.
    Reporting([this] { Kill(); });
}

bool WindowManager::Dispatch(const Event& event) {
    const Level level = Reporting([&] { return TakeEvent(event); });
    // Cleared only after the event has been handled, because LookupUnknown() reads it during that
    // event.
    if (event.kind == Event::Accepted && event.control == justLookedUp_)
        justLookedUp_ = nullptr;
    if (level == Level::End)
        Close(ResponseCompleted);
    for (WindowComponent* component : components_)
        Reporting([&] { component->AfterEvent(); });
    return level == Level::Proceed;
}

Level WindowManager::Reporting(const Handler& step) const {
    try {
        return step();
    } catch (const sql::Error& error) {
        Errors->Throw(error);
        return Level::Stop;
    }
}

Level WindowManager::TakeEvent(const Event& event) {
    // A handler registered without a control takes the event from every control. The first answer
    // other than Proceed keeps the event from later handlers, the components and the manager's own
    // closing.
    for (const Registration& registration : handlers_)
        if (registration.kind == event.kind &&
            (registration.control == nullptr || registration.control == event.control))
            if (const Level level = registration.handler(); level != Level::Proceed)
                return level;
    for (WindowComponent* component : components_)
        if (const Level level = component->TakeEvent(event); level != Level::Proceed)
            return level;

    if (event.kind == Event::Toolbar && event.command == Command::Refresh)
        Reset(true);
    if (event.kind == Event::CloseWindow || (event.kind == Event::Accepted && event.control == window.cancelButton))
        return TakeCloseEvent();
    return Level::Proceed;
}

Level WindowManager::TakeCloseEvent() {
    Close(CloseResponse);
    // Not End, which would make Dispatch() close again with ResponseCompleted and overwrite
    // CloseResponse.
    return Level::Proceed;
}

void WindowManager::Close(ResponseCode response) {
    Response = response;
    window.close();
}

void WindowManager::Reset(bool force) {
    // Does nothing during the pass over all fields that OK starts.
    if (!window.acceptingAll())
        for (WindowComponent* component : components_)
            component->Reset(force);
}

void WindowManager::On(Event::Kind kind, Handler handler) {
    handlers_.push_back({kind, nullptr, std::move(handler)});
}

void WindowManager::On(Event::Kind kind, Control& control, Handler handler) {
    handlers_.push_back({kind, &control, std::move(handler)});
}

void WindowManager::OnEdited(Control& control, Handler handler) {
    OnAccepted(control,
               [this, handler = std::move(handler)] { return window.acceptingAll() ? Level::Proceed : handler(); });
}

Level WindowManager::StopAt(Control& control) {
    window.select(control);
    return Level::Stop;
}

bool WindowManager::Perform(RequestCode request, const Call& procedure) {
    GlobalRequest = request;
    procedure();
    // Relies on the procedure constructing a WindowManager, which clears GlobalResponse; otherwise
    // an older answer would be read.
    return GlobalResponse == ResponseCompleted;
}

bool WindowManager::Lookup(Variable& field, Variable& key, const Call& lookup) const {
    if (Request == RequestView)
        return false;
    // The key starts as the typed value and is overwritten by the lookup; the field changes only
    // on a pick.
    key.assign(field.value());
    const bool picked = Perform(RequestSelect, lookup);
    if (picked)
        field.assign(key.value());
    return picked;
}

void WindowManager::AddLookup(LookupButton& button, Variable& key, Call lookup) {
    // Holds the button and key by reference, so both must outlive the handler.
    OnAccepted(button, [this, &button, &key, lookup = std::move(lookup)] {
        Lookup(button.entry().variable(), key, lookup);
        justLookedUp_ = &button.entry();
    });
}

Level WindowManager::LookupUnknown(Entry& entry, FileManager& table, Variable& key, const Call& lookup) {
    if (entry.blank())
        return Level::Proceed;
    key.assign(entry.variable().value());
    // If a user types an unknown value, presses "..." and cancels, the entry is still
    // justLookedUp_. The lookup then stays shut and the focus returns to the entry.
    const bool known = table.FetchBy({key}) || (&entry != justLookedUp_ && Lookup(entry.variable(), key, lookup));
    return known ? Level::Proceed : StopAt(entry);
}

} // namespace kestrova::wemba
