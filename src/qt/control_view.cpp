/*
 * Builds the Qt widget for a control's state and keeps it in step with later states.
 * ControlView::create() chooses a builder by kind, adds name, tip, font and prompt, and shows the
 * first state; show() then applies what the kinds have in common and leaves the rest to
 * showContents(). What the user does travels the other way, through the report callback, as input
 * for the program.
 */
#include "qt/control_view.h"

#include "qt/field_views.h"
#include "qt/images.h"
#include "qt/list_view.h"
#include "qt/strings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace kestrova::qt {

using runtime::ControlKind;
using runtime::ControlState;
using runtime::Input;

namespace {

/// A view of a widget of one type, shown by a plain function.
template <class Widget>
class SimpleView : public ControlView {
public:
    using Show = void (*)(Widget&, const ControlState&);

    // The static_cast below relies on this constructor, which takes nothing but a Widget. The
    // function is a bare pointer and can capture nothing, so whatever it shows has to come from
    // the state.
    SimpleView(Widget* widget, Show show) : ControlView(widget), show_(show) {}

private:
    void showContents(const ControlState& state) override { show_(static_cast<Widget&>(*widget()), state); }

    Show show_;
};

// The type of the function is nested in SimpleView, so Widget is deduced from the first argument
// alone, and a lambda without captures converts to the pointer.
template <class Widget>
std::unique_ptr<ControlView> simpleView(Widget* widget, typename SimpleView<Widget>::Show show) {
    return std::make_unique<SimpleView<Widget>>(widget, show);
}

std::unique_ptr<ControlView> labelView(const ControlState& state, QWidget* parent) {
    constexpr int LongestLine = 90;
    QLabel* label = plainLabel(state.text, parent);
    const QStringList lines = label->text().split('\n');
    // Decided once, by the first text: a line of 91 characters makes the label wrap, one of 90
    // does not. The minimum width is then 72 average characters, so at 7 pixels each 7 * 90 * 4 /
    // 5 = 504.
    if (std::any_of(lines.begin(), lines.end(), [](const QString& line) { return line.size() > LongestLine; })) {
        label->setWordWrap(true);
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * LongestLine * 4 / 5);
    }
    return simpleView(label, [](QLabel& shown, const ControlState& now) { shown.setText(toQt(now.text)); });
}

std::unique_ptr<ControlView> buttonView(const ControlState& state, QWidget* parent, const Report& report) {
    auto* button = new QPushButton(ownIcon(state.image), toQt(state.text), parent);
    // A button with no text or just dots becomes nearly square: a height of 24 gives a width of
    // 28. Others get at least 10 pixels on each side of the text, so a text of 100 needs 120,
    // which matters only if the style's own hint is smaller.
    if (state.text.empty() || state.text == "...")
        button->setFixedWidth(button->sizeHint().height() + 4);
    else if (const int width = button->fontMetrics().horizontalAdvance(button->text()) + 20;
             width > button->sizeHint().width())
        button->setMinimumWidth(width);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The lambda keeps its own copy of the callback, since it outlives this call.
    QObject::connect(button, &QPushButton::clicked, [report] { report({Input::Kind::Press}); });
    return simpleView(button, [](QPushButton& shown, const ControlState& now) {
        shown.setText(toQt(now.text));
        shown.setDefault(now.isDefault);
    });
}

std::unique_ptr<ControlView> checkView(QWidget* parent, const Report& report) {
    auto* check = new QCheckBox(parent);
    shade(*check, false);
    // Unlike toggled, clicked is not emitted by setChecked(), so showing a state does not report a
    // press.
    QObject::connect(check, &QCheckBox::clicked, [report] { report({Input::Kind::Press}); });
    return simpleView(check, [](QCheckBox& shown, const ControlState& now) {
        shown.setText(toQt(now.text));
        shown.setChecked(now.checked);
    });
}

std::unique_ptr<ControlView> sheetView(QWidget* parent, const Report& report) {
    auto* sheet = new QTabWidget(parent);
    sheet->setUsesScrollButtons(false);
    // Qt emits this for a change made by setCurrentIndex() too, but not when the index is already
    // current.
    QObject::connect(sheet, &QTabWidget::currentChanged,
                     [report](int tab) { report({.kind = Input::Kind::Choose, .index = tab}); });
    return simpleView(sheet, [](QTabWidget& shown, const ControlState& now) { shown.setCurrentIndex(now.chosen); });
}

std::unique_ptr<ControlView> groupView(const ControlState& state, QWidget* parent) {
    // Chosen when the view is made: a group that starts without a title is a plain widget, and a
    // later title does not show.
    if (state.text.empty())
        return simpleView(new QWidget(parent), [](QWidget&, const ControlState&) {});
    return simpleView(new QGroupBox(parent),
                      [](QGroupBox& shown, const ControlState& now) { shown.setTitle(toQt(now.text)); });
}

/// Shows a user's picture file, as large as fits.
class Preview : public QFrame {
public:
    explicit Preview(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::StyledPanel);
        setMinimumSize(260, 190);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void showFile(const std::string& path) {
        // The same path again returns without reading the file, so repeated states cost nothing.
        // The new path is stored in the same step.
        if (std::exchange(path_, path) == path)
            return;
        picture_ = pictureFile(path);
        update();
    }

private:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        // Bounding the space by the picture's own size means that it is shrunk but never enlarged.
        // In a space of 260 by 190, a picture of 800 by 600 is drawn at 253 by 190, and one of 100
        // by 50 keeps its size.
        QRect target({}, picture_.size().scaled(contentsRect().size().boundedTo(picture_.size()), Qt::KeepAspectRatio));
        target.moveCenter(contentsRect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture_);
    }

    std::string path_;
    QPixmap picture_;
};

std::unique_ptr<ControlView> imageView(const ControlState& state, QWidget* parent) {
    // An absolute path, or none yet, is a file that may change from state to state. Any other name
    // is one of the program's own pictures, which is loaded here once and not touched by later
    // states.
    if (state.image.empty() || state.image.starts_with('/'))
        return simpleView(new Preview(parent),
                          [](Preview& shown, const ControlState& now) { shown.showFile(now.image); });
    auto* label = new QLabel(parent);
    label->setPixmap(ownPicture(state.image, label->devicePixelRatio()));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return simpleView(label, [](QLabel&, const ControlState&) {});
}

std::unique_ptr<ControlView> viewOfKind(const ControlState& state, QWidget* parent, const Report& report) {
    switch (state.kind) {
    case ControlKind::Label:
        return labelView(state, parent);
    case ControlKind::Display:
    case ControlKind::Entry:
        return entryView(state, parent);
    case ControlKind::TextBox:
        return textBoxView(state, parent);
    case ControlKind::Check:
        return checkView(parent, report);
    case ControlKind::Drop:
        return dropView(state, parent, report);
    case ControlKind::Button:
        return buttonView(state, parent, report);
    case ControlKind::List:
        return listView(state, parent, report);
    case ControlKind::Image:
        return imageView(state, parent);
    case ControlKind::Group:
        return groupView(state, parent);
    case ControlKind::Sheet:
        return sheetView(parent, report);
    // The page of a tab is a plain widget; its text and visibility belong to the sheet and are set
    // by showTab().
    case ControlKind::Tab:
        break;
    }
    return simpleView(new QWidget(parent), [](QWidget&, const ControlState&) {});
}

/// A tab is shown and hidden by its sheet.
void showTab(QWidget* page, const ControlState& state) {
    // QTabWidget keeps its pages in an inner stack, so the sheet is two parents up. The page must
    // have been added to it by now, which is why create() does not show a tab.
    auto* sheet = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    const int tab = sheet->indexOf(page);
    sheet->setTabText(tab, toQt(state.text));
    sheet->setTabEnabled(tab, state.enabled);
    if (sheet->isTabVisible(tab) != state.visible)
        sheet->setTabVisible(tab, state.visible);
}

} // namespace

QLabel* plainLabel(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Otherwise QLabel would guess the format, and a text that looks like HTML would be shown as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(toQt(text));
    return label;
}

std::unique_ptr<ControlView> ControlView::create(const ControlState& state, QWidget* parent, const Report& report) {
    std::unique_ptr<ControlView> view = viewOfKind(state, parent, report);
    QWidget* widget = view->widget_;
    widget->setObjectName(toQt(state.name));
    // The tip of a list goes to the status bar instead of popping up over its rows.
    widget->setToolTip(state.kind == ControlKind::List ? QString() : toQt(state.tip));
    widget->setStatusTip(state.kind == ControlKind::List ? toQt(state.tip) : QString());
    // Set before the first show(), so that the layout hears the size of the larger font.
    if (state.heading) {
        QFont font = widget->font();
        font.setBold(true);
        font.setPointSize(14);
        widget->setFont(font);
    }
    if (!state.prompt.empty()) {
        view->prompt_ = plainLabel(state.prompt, parent);
        view->prompt_->setObjectName(toQt(state.promptName));
        // The buddy makes the prompt's shortcut work: the letter after the & moves the focus to
        // this widget.
        view->prompt_->setBuddy(widget);
    }
    // Before it is laid out, since layouts that are not on the screen yet keep the first size that they hear.
    if (state.kind != ControlKind::Tab)
        view->show(state);
    return view;
}

void ControlView::show(const ControlState& state) {
    // Leaves early, since the steps below would show or hide the page itself, which the sheet does
    // when tabs change.
    if (state.kind == ControlKind::Tab)
        return showTab(widget_, state);
    widget_->setVisible(state.visible);
    widget_->setEnabled(state.enabled);
    // Screen readers get the prompt without its shortcut mark: "&Login:" becomes "Login:".
    widget_->setAccessibleName(toQt(state.prompt).remove('&'));
    // The label exists only if the first state had a prompt. It is hidden together with its
    // widget.
    if (prompt_ != nullptr) {
        prompt_->setText(toQt(state.prompt));
        prompt_->setVisible(state.visible);
    }
    showContents(state);
}

} // namespace kestrova::qt
