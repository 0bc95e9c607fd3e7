#include "runtime/message.h"

#include "runtime/chain.h"
#include "runtime/text.h"
#include "runtime/window.h"

namespace kestrova::runtime {
namespace {

class MessageWindow : public Window {
public:
    /// The last answer is the safe one: Enter and Escape give it.
    MessageWindow(const std::string& text, const std::string& caption, MessageIcon kind,
                  const std::vector<std::string>& answers)
        : Window(caption, WindowStyle::Message), text_("?MESSAGE", replaceAll(text, '|', "\n")) {
        constexpr std::array images{"", "error", "warning", "question", "info"};
        icon = images.at(kind);
        symbol_.setImage(icon);
        symbol_.hide(kind == IconNone);

        for (const std::string& answer : answers)
            answers_.emplace_back("?" + upper(replaceAll(answer, '&', "")), answer);
        arrange(column(row(symbol_, text_), buttons(std::vector<Item>(answers_.begin(), answers_.end()))));
        defaultButton = &answers_.back();
        select(*defaultButton);
    }

    /// True for the first answer.
    bool ask() {
        const Control* answer = defaultButton;
        run([&](const Event& event) {
            if (event.kind == Event::Accepted)
                answer = event.control;
            if (event.kind == Event::Accepted || event.kind == Event::CloseWindow)
                close();
            return true;
        });
        return answer == &answers_.front();
    }

private:
    Image symbol_{"?ICON"};
    Label text_;
    std::deque<Button> answers_;
};

} // namespace

void Message(const std::string& text, const std::string& caption, MessageIcon icon) {
    MessageWindow(text, caption, icon, {"OK"}).ask();
}

bool Confirm(const std::string& question, const std::string& caption) {
    return MessageWindow(question, caption, IconQuestion, {"&Yes", "&No"}).ask();
}

void Stop(const std::string& text) {
    // A bare letter presses a box's button, and one that was meant for a field must not end the program.
    if (MessageWindow(text, "Stop", IconError, {"End Program", "&Continue"}).ask())
        Chain::current().endProgram();
}

} // namespace kestrova::runtime
