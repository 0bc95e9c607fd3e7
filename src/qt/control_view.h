#pragma once

#include "runtime/input.h"

#include <QLabel>

#include <functional>
#include <optional>

namespace kestrova::qt {

/// Reports what the user did to a control. The window fills in which control and window it was.
using Report = std::function<void(runtime::Input)>;

/// The widget of one control, with its prompt. It shows what it is told and reports input; it decides nothing.
class ControlView {
public:
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;
    virtual ~ControlView() = default;

    /// The widgets belong to `parent`.
    static std::unique_ptr<ControlView> create(const runtime::ControlState& state, QWidget* parent,
                                               const Report& report);

    QWidget* widget() const { return widget_; }
    /// Null for a control without one.
    QLabel* prompt() const { return prompt_; }
    void show(const runtime::ControlState& state);

    /// The text that was typed since it was last taken.
    virtual std::optional<std::string> takeTyped() { return std::nullopt; }
    /// The window has placed the focus here.
    virtual void selectText() {}
    /// The window has its focus elsewhere.
    virtual void withdraw() {}
    /// The window is waiting for input.
    virtual void settle() {}

protected:
    explicit ControlView(QWidget* widget) : widget_(widget) {}

    virtual void showContents(const runtime::ControlState& state) = 0;

private:
    QWidget* widget_;
    QLabel* prompt_ = nullptr;
};

/// Never takes its text for markup.
QLabel* plainLabel(const std::string& text, QWidget* parent);

} // namespace kestrova::qt
