#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>

namespace kestrova::qt {

/// Keys and clicks that came while a window was busy, in their order.
class HeldInput {
public:
    struct Held {
        std::unique_ptr<QEvent> event;
        /// Of a click. A key goes to whatever has the focus when its turn comes.
        std::optional<QPointer<QWidget>> receiver;
    };

    bool empty() const { return held_.empty(); }
    void holdKey(const QEvent& event) { held_.push_back({std::unique_ptr<QEvent>(event.clone()), std::nullopt}); }
    void holdClick(QWidget& receiver, const QEvent& event) {
        held_.push_back({std::unique_ptr<QEvent>(event.clone()), &receiver});
    }

    /// A click was aimed at what the user saw, so it does not outlive a long wait or another window.
    void dropClicks() {
        std::erase_if(held_, [](const Held& held) { return held.receiver.has_value(); });
    }

    Held takeFirst() {
        Held first = std::move(held_.front());
        held_.pop_front();
        return first;
    }

private:
    std::deque<Held> held_;
};

} // namespace kestrova::qt
