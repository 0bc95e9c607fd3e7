#pragma once

#include "wemba/errors.h"
#include "wemba/file_manager.h"
#include "wemba/globals.h"

namespace kestrova::wemba {

/// How a step of a window's life came out.
enum class Level {
    Proceed = 0,
    /// The window has done its work, and closes.
    End = 3,
    /// The window does not open, or the event in hand goes no further.
    Stop = 5,
};

/// A callable that gives a Level, or nothing and so lets the event proceed.
class Handler {
public:
    template <std::invocable Action>
    Handler(Action action) {
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>)
            action_ = [action]() { return action(), Level::Proceed; };
        else
            action_ = std::move(action);
    }

    Level operator()() const { return action_(); }

private:
    std::function<Level()> action_;
};

/// A procedure that opens a window, with its parameters bound.
using Call = std::function<void()>;

class WindowManager;

/// A part of a window with a life of its own, such as a list, a drop list or the rights. It joins its manager when it
/// is constructed, and must live as long as the window is open.
class WindowComponent {
public:
    explicit WindowComponent(WindowManager& manager);
    WindowComponent(const WindowComponent&) = delete;
    WindowComponent& operator=(const WindowComponent&) = delete;
    virtual ~WindowComponent() = default;

    /// Before anything else happens; false keeps the window from opening.
    virtual bool Admit() { return true; }
    /// After the manager's Init, as the window is about to show.
    virtual void Open() {}
    /// After the manager's handlers for that event.
    virtual Level TakeEvent(const Event&) { return Level::Proceed; }
    /// After every event, however it came out.
    virtual void AfterEvent() {}
    virtual void Reset(bool /*force*/) {}
    virtual void AddCommands(std::vector<Command>&) const {}
    /// After a window that was open has closed.
    virtual void Kill() {}

protected:
    WindowManager& manager_;
};

/// Runs one window. A simple window is described to it, by components and handlers, and then performed; a window with
/// more to say derives from it.
///
/// Its life: the components admit it; Init; the components open; events, each going through TakeEvent to the
/// handlers in the order in which they were added, then the components, then the manager itself; Kill.
/// A database error that nothing else deals with is shown, and ends the event or keeps the window from opening.
class WindowManager {
public:
    /// Takes over GlobalRequest, and clears it and GlobalResponse.
    WindowManager(std::string procedureName, Window& managed);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    virtual ~WindowManager() = default;

    /// Runs the window to its end, and leaves the outcome in GlobalResponse.
    void Run();
    void Close(ResponseCode response);
    /// Has every list read again; with force, every drop list too.
    void Reset(bool force = false);

    void On(Event::Kind kind, Handler handler);
    void On(Event::Kind kind, Control& control, Handler handler);
    /// Also in the pass over all fields that OK starts.
    void OnAccepted(Control& control, Handler handler) { On(Event::Accepted, control, std::move(handler)); }
    /// Not in that pass.
    void OnEdited(Control& control, Handler handler);
    void PostAccepted(Control& control) { window.post({Event::Accepted, &control}); }
    /// Puts the focus on a control and ends the event: `return StopAt(w.date);`
    Level StopAt(Control& control);

    /// Calls a procedure with a request; true when it completes.
    static bool Perform(RequestCode request, const Call& procedure);
    /// Opens a lookup on the field's value, and copies the picked row's key back. Opens nothing in view mode.
    bool Lookup(Variable& field, Variable& key, const Call& lookup) const;
    /// Has a "..." button do that for its entry. The entry is accepted afterwards, picked or not.
    void AddLookup(LookupButton& button, Variable& key, Call lookup);
    /// For an accepted entry: a value that no row of the table has opens the lookup, and the focus stays on the entry
    /// unless something is picked. A blank passes.
    Level LookupUnknown(Entry& entry, FileManager& table, Variable& key, const Call& lookup);

    Window& window;
    RequestCode Request;
    ResponseCode Response = ResponseCancelled;
    /// What closing the window answers: its cancel button, Escape or the close box.
    ResponseCode CloseResponse = ResponseCancelled;
    ErrorClass* Errors = &DefaultErrors();

protected:
    /// What a kind of window does before the Init of the window itself.
    virtual Level Prepare() { return Level::Proceed; }
    /// The window's own set-up, before it shows. Anything but Proceed keeps it from opening.
    virtual Level Init() { return Level::Proceed; }
    virtual Level TakeEvent(const Event& event);
    virtual Level TakeCloseEvent();
    /// However the window ended, and also when it never opened; Response tells how.
    virtual void Kill() {}

    const std::string& ProcedureName() const { return procedureName_; }

private:
    friend class WindowComponent;

    struct Registration {
        Event::Kind kind;
        const Control* control;
        Handler handler;
    };

    bool Open();
    bool Dispatch(const Event& event);
    void Finish(bool opened);
    Level Reporting(const Handler& step) const;

    std::string procedureName_;
    std::vector<WindowComponent*> components_;
    std::deque<Registration> handlers_;
    /// The entry whose "..." was pressed, until it is accepted: a lookup that the user has left must not come back.
    const Control* justLookedUp_ = nullptr;
};

} // namespace kestrova::wemba
