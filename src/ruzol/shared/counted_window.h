#pragma once

#include "wemba/services.h"
#include "wemba/window_manager.h"

namespace kestrova::ruzol {

/// Tells the host when a window that works on the current period opens and closes, however it closes.
class CountedWindow : public wemba::WindowComponent {
public:
    /// `alsoTell` hears true on opening and false on closing.
    explicit CountedWindow(
        wemba::WindowManager& manager, std::function<void(bool)> alsoTell = [](bool) {})
        : WindowComponent(manager), alsoTell_(std::move(alsoTell)) {}

private:
    void Open() override { Tell(true); }
    void Kill() override { Tell(false); }

    void Tell(bool open) const {
        wemba::SETCOUNTWINDOW(open ? 1 : 0);
        alsoTell_(open);
    }

    std::function<void(bool)> alsoTell_;
};

} // namespace kestrova::ruzol
