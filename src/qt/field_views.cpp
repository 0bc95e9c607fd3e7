/*
 * Wraps Qt's line edit, text box and combo box as control views that show a given state and hand
 * back what the user entered. Typed text is not reported as it comes: Qt's modified flag marks it
 * until `takeTyped` fetches it, and until then showing a state does not overwrite it. A choice
 * from a list is reported at once. The factories at the end create each widget under its parent,
 * while the view holds a plain pointer to it.
 */
#include "qt/field_views.h"

#include "qt/strings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWheelEvent>

namespace kestrova::qt {

using runtime::ControlState;

namespace {

/// Fields up to this length are as wide as their picture; longer ones take the room that there is.
constexpr std::size_t LongestFixed = 30;
constexpr std::size_t LongestPreferred = 42;

/// A widget as wide as so many characters.
template <class Widget>
class Sized : public Widget {
public:
    Sized(std::size_t characters, int margin, QWidget* parent) : Widget(parent) {
        // Short fields hold ids in capitals, which are wider than digits.
        const auto count = static_cast<int>(std::min(characters, LongestPreferred));
        // A field for 4 characters gets the width of 4 + 2 digits, one for 20 gets 20 + 3, and
        // from 42 on it stays at 45, each with the margin added.
        width_ = this->fontMetrics().horizontalAdvance('0') * (count + std::min(count / 4 + 1, 3)) + margin;
        this->setSizePolicy(characters > LongestFixed ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                            QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {width_, Widget::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {std::min(width_, 120), Widget::sizeHint().height()}; }

private:
    int width_;
};

class Edit : public Sized<QLineEdit> {
public:
    using Sized::Sized;

private:
    // The selection waits while the user is in another window. Going to another field withdraws it.
    void focusOutEvent(QFocusEvent*) override {
        // QLineEdit drops its selection on losing the focus, except for reasons such as a change
        // of the active window, so that reason is given whatever the real one was.
        QFocusEvent keepingSelection(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        Sized::focusOutEvent(&keepingSelection);
    }
};

class EntryView : public ControlView {
public:
    EntryView(const ControlState& state, QLineEdit* edit) : ControlView(edit), edit_(edit) {
        edit->setAcceptDrops(false);
        edit->setEchoMode(state.secret ? QLineEdit::Password : QLineEdit::Normal);
        edit->setAlignment(state.rightAligned ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (state.kind == runtime::ControlKind::Display) {
            edit->setStyleSheet("QLineEdit { background: transparent; border: none; color: palette(window-text) }");
            edit->setFocusPolicy(Qt::NoFocus);
        }
    }

    std::optional<std::string> takeTyped() override {
        if (!edit_->isModified())
            return std::nullopt;
        // Clearing the flag hands the field back to `showContents`, which may replace the text
        // from now on.
        edit_->setModified(false);
        return edit_->text().toStdString();
    }

    void selectText() override { edit_->selectAll(); }
    void withdraw() override { edit_->deselect(); }

private:
    void showContents(const ControlState& state) override {
        edit_->setReadOnly(state.readOnly || state.kind == runtime::ControlKind::Display);
        shade(*edit_, edit_->isReadOnly());
        // The field has a single line. The replaced breaks do not come back as typed text, since
        // `takeTyped` returns nothing until the user edits.
        const QString text = toQt(state.text).replace('\n', ' ');
        // Setting an equal text would needlessly lose the cursor and the selection. After a real
        // change the cursor goes to the start, so that a long text shows its beginning.
        if (!edit_->isModified() && edit_->text() != text) {
            edit_->setText(text);
            edit_->setCursorPosition(0);
        }
    }

    QLineEdit* edit_;
};

class TextBox : public QPlainTextEdit {
public:
    TextBox(int lines, QWidget* parent) : QPlainTextEdit(parent), lines_(lines) { setAcceptDrops(false); }

    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance('0') * static_cast<int>(LongestPreferred + 3) + 12,
                fontMetrics().lineSpacing() * lines_ + 14};
    }
    QSize minimumSizeHint() const override { return {120, fontMetrics().lineSpacing() * 2 + 14}; }

private:
    int lines_;
};

class TextBoxView : public ControlView {
public:
    explicit TextBoxView(QPlainTextEdit* box) : ControlView(box), box_(box) {}

    std::optional<std::string> takeTyped() override {
        if (!box_->document()->isModified())
            return std::nullopt;
        box_->document()->setModified(false);
        return box_->toPlainText().toStdString();
    }

    // Nothing is selected here, so the first key adds to the text instead of replacing all of it.
    void selectText() override { box_->moveCursor(QTextCursor::End); }

private:
    void showContents(const ControlState& state) override {
        box_->setReadOnly(state.readOnly);
        shade(*box_, state.readOnly);
        if (!box_->document()->isModified() && box_->toPlainText() != toQt(state.text))
            box_->setPlainText(toQt(state.text));
    }

    QPlainTextEdit* box_;
};

class DropList : public Sized<QComboBox> {
public:
    using Sized::Sized;

private:
    // Scrolling past a field must not change the record.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

class DropView : public ControlView {
public:
    DropView(QComboBox* drop, const Report& report) : ControlView(drop), drop_(drop) {
        // `activated` comes only from the user, also when the same entry is picked again. Setting
        // the index in `showContents` does not raise it, so a shown state is not reported back as
        // a choice.
        QObject::connect(drop, &QComboBox::activated,
                         [report](int entry) { report({.kind = runtime::Input::Kind::Choose, .index = entry}); });
        shade(*drop, false);
        drop->setFocusPolicy(Qt::StrongFocus); // Or the wheel would take the keys away from the field being typed in.
    }

    void withdraw() override {
        if (drop_->view()->isVisible())
            drop_->hidePopup();
    }

private:
    void showContents(const ControlState& state) override {
        drop_->setEnabled(state.enabled && !state.readOnly);
        // The new choices are stored and the old ones compared in one step. Refilling only on a
        // difference leaves an unchanged list alone.
        if (std::exchange(choices_, state.choices) != state.choices) {
            drop_->clear();
            for (const std::string& choice : choices_)
                drop_->addItem(toQt(choice));
        }
        // Has to follow the refilling, because a combo box selects its first entry by itself when
        // it is filled from empty. If `chosen` is -1, this takes that selection away again.
        if (drop_->currentIndex() != state.chosen)
            drop_->setCurrentIndex(state.chosen);
    }

    QComboBox* drop_;
    std::vector<std::string> choices_;
};

} // namespace

void shade(QWidget& field, bool readOnly) {
    // Starting from the application's palette each time lets a field that is unlocked again lose
    // the shading it had.
    QPalette palette = QApplication::palette();
    if (readOnly)
        palette.setBrush(QPalette::Base, palette.window());
    // What is locked must stay easy to read.
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Dark).darker(170));
    field.setPalette(palette);
}

std::unique_ptr<ControlView> entryView(const ControlState& state, QWidget* parent) {
    return std::make_unique<EntryView>(state, new Edit(state.characters, 12, parent));
}

std::unique_ptr<ControlView> textBoxView(const ControlState& state, QWidget* parent) {
    // Up to 255 characters the box prefers a height of three lines, from 256 on seven.
    return std::make_unique<TextBoxView>(new TextBox(state.characters > 255 ? 7 : 3, parent));
}

std::unique_ptr<ControlView> dropView(const ControlState& state, QWidget* parent, const Report& report) {
    // The limit keeps the list at a fixed width, since only more than 30 characters make a widget
    // expand. For 50 characters it is as wide as for 30: 33 digits and the margin.
    return std::make_unique<DropView>(new DropList(std::min(state.characters, LongestFixed), 30, parent), report);
}

} // namespace kestrova::qt
