#pragma once

#include "qt/layout_builder.h"

#include <QKeyEvent>
#include <QProgressBar>

namespace kestrova::qt {

/// Draws the frames of one window, and reports what the user does to it.
class WindowView : public QWidget {
public:
    WindowView(const runtime::Frame& frame, Report report);

    const runtime::Frame& frame() const { return frame_; }
    void showFrame(const runtime::Frame& frame);
    /// Puts the keyboard's focus where the window has its own.
    void takeFocus();
    /// The window is waiting for input.
    void settle();
    void showBusy(bool busy) { busy_->setVisible(busy); }

    /// Reports an input, after whatever was typed before it.
    void send(runtime::Input input);
    /// What the key means to the window, as against the widget that has the focus.
    std::optional<runtime::Input> meaningOf(const QKeyEvent& event) const;
    /// The user has clicked into that widget.
    void noteClick(const QWidget* widget);

private:
    std::optional<runtime::Input> mnemonic(const QKeyEvent& event) const;
    std::optional<runtime::Input> pressOf(int control) const;
    bool focusIs(runtime::ControlKind kind) const;

    runtime::Frame frame_;
    Report report_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::vector<FixedText> texts_;
    QLabel* hint_;
    QProgressBar* busy_;
    unsigned placements_ = 0;
    /// While a frame is being shown, a widget's signals are not the user's doing.
    bool showing_ = true;
};

} // namespace kestrova::qt
