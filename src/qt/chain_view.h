#pragma once

#include "qt/held_input.h"
#include "qt/sub_window.h"
#include "qt/window_view.h"
#include "runtime/chain.h"

#include <QTimer>

#include <thread>

namespace kestrova::qt {

/// Runs one procedure on a thread of its own, and shows its windows on the desktop. Only the top one takes input.
class ChainView : public QObject, private runtime::Screen {
public:
    struct Listener {
        /// A window has opened or closed, or the chain has begun to wait for input.
        std::function<void()> changed;
        std::function<void()> ended;
        std::function<void()> endProgram;
    };

    ChainView(QMdiArea& area, std::function<void()> procedure, Listener listener);
    /// Abandons the procedure, and waits for a statement that is still running.
    ~ChainView() override;

    /// Null when none is open, or a preview or a file dialog is on top.
    WindowView* top() const;
    /// It has input that it has not dealt with yet, or has not shown its first window.
    bool busy() const { return taken_ != sent_; }
    bool owns(const QWidget* widget) const;
    /// Whether one of its own widgets belongs to a window that waits for another.
    bool blocks(const QWidget& widget) const;

    /// Only the active chain takes the keyboard's focus when its windows change.
    void setActive(bool active);
    /// Asks the window on top to close.
    void askToClose();
    /// True when the event was dealt with here: held for later, or turned into input.
    bool takeKey(QEvent& event);
    bool takeMouse(QWidget& receiver, QMouseEvent& event);

private:
    struct Shown {
        /// Null for the splash and the logo, which lie on the desktop itself.
        SubWindow* holder;
        QWidget* contents;
    };

    void show(runtime::Frame frame) override;
    void remove(int window) override;
    void idle(unsigned inputsTaken) override;
    void chooseFile(const std::string& filterName, const std::string& pattern, const std::string& current) override;
    void preview(const runtime::Document& document) override;
    void endProgram() override;
    void onGuiThread(std::function<void()> work);

    void showFrame(const runtime::Frame& frame);
    void open(QWidget* contents, bool bare);
    void closeTop();
    void openDialog(QWidget* dialog, std::function<std::string()> answer);
    void focusTop();
    void send(runtime::Input input);
    void becomeIdle(unsigned inputsTaken);
    void showBusy();
    void replay();
    bool boxOnTop() const;

    QMdiArea& area_;
    Listener listener_;
    std::vector<Shown> shown_;
    HeldInput held_;
    QTimer busyDelay_;
    unsigned sent_ = 0;
    std::optional<unsigned> taken_;
    bool active_ = false;
    bool replaying_ = false;
    runtime::Chain chain_{*this};
    std::thread thread_;
};

} // namespace kestrova::qt
