#pragma once

#include "runtime/frame.h"

#include <array>
#include <functional>

namespace kestrova::runtime {

/// How a control starts out. Give them in this order: {.name = "?LOC:CCID", .readOnly = true}.
struct Options {
    /// The use-name of a bound control, where it is not that of its variable.
    std::string name{};
    /// The use-name of the prompt, where it is not the control's followed by ":PROMPT".
    std::string promptName{};
    bool hidden = false;
    bool disabled = false;
    bool readOnly = false;
    /// The Tab key passes over it, as over every read-only control.
    bool skip = false;
    /// Large and bold.
    bool heading = false;
    /// A password.
    bool secret = false;
    /// In characters, where the picture's width would not suit.
    std::size_t width = 0;
    std::string tip{};
    std::string image{};
};

/// The ways in which a control can be switched off.
enum class Off { Disable, Hide, ReadOnly };

/// A control is off for two separate reasons, the window's own rules and the user's rights, and is on only when both
/// allow it. What stands in a group or on a tab is off when that is.
class Control {
public:
    Control(ControlKind kind, std::string name, std::string prompt, std::string text, Options options);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    /// The caption of a label, button, check box, tab or group.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    /// A prompt shows and hides with its control.
    void setPrompt(std::string prompt) { prompt_ = std::move(prompt); }
    void setImage(std::string image) { options_.image = std::move(image); }

    void show(bool shown = true) { options_.hidden = !shown; }
    void hide(bool hidden = true) { options_.hidden = hidden; }
    void enable(bool enabled = true) { options_.disabled = !enabled; }
    void disable(bool disabled = true) { options_.disabled = disabled; }
    void setReadOnly(bool readOnly = true) { options_.readOnly = readOnly; }
    /// For the rights alone.
    void deny(Off how, bool denied) { denied_.at(static_cast<std::size_t>(how)) = denied; }

    /// Also when it stands on a tab that is not in front.
    bool visible() const;
    bool enabled() const;
    bool readOnly() const;
    bool editable() const { return visible() && enabled() && !readOnly(); }
    /// Whether a key or the toolbar may press it: a button that its window merely hides can be pressed so.
    bool reachable() const;

    /// Has it take accepted events, posted or of the final pass, even while it is disabled.
    void acceptWhileDisabled() { acceptsWhileDisabled_ = true; }
    bool takesAccepted() const { return enabled() || acceptsWhileDisabled_; }

    virtual ControlState state() const;

private:
    friend class Window;

    bool denied(Off how) const { return denied_.at(static_cast<std::size_t>(how)); }

    ControlKind kind_;
    std::string name_;
    std::string prompt_;
    std::string caption_;
    Options options_;
    std::array<bool, 3> denied_{};
    bool acceptsWhileDisabled_ = false;
    Control* container_ = nullptr;
};

/// Several controls, for a rule that treats them alike.
using Controls = std::vector<std::reference_wrapper<Control>>;

void enable(const Controls& controls, bool enabled = true);
void disable(const Controls& controls);
void show(const Controls& controls, bool shown = true);

} // namespace kestrova::runtime
