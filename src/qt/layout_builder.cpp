/*
 * Walks a tree of layout items and builds Qt box and grid layouts around widgets that the views
 * already hold. build() starts at the root, addTo() chooses the Qt layout for each kind, and
 * widgetOf() leads back through fillColumn() for groups and tabs, so the nesting follows the tree.
 * Labels for fixed texts are made on the way and collected in texts_ with the controls that they
 * follow. addLine() keeps bareGroup_ set while it lays out the lines of a group without a caption,
 * and fixedText() reads it.
 */
#include "qt/layout_builder.h"

#include "qt/strings.h"

#include <QTabBar>
#include <QTabWidget>

namespace kestrova::qt {

using runtime::ControlKind;
using Kind = runtime::Layout::Kind;

namespace {

/// More than any form has. The last column takes the room that is left.
constexpr int FormColumns = 14;
constexpr int Spacing = 6;

// Depth first, with the item itself included. A negative number means that the item has no
// control.
void collectControls(const runtime::Layout& item, std::vector<int>& controls) {
    if (item.control >= 0)
        controls.push_back(item.control);
    for (const runtime::Layout& child : item.children)
        collectControls(child, controls);
}

template <class Test>
bool anyChild(const runtime::Layout& item, Test test) {
    return std::any_of(item.children.begin(), item.children.end(), test);
}

} // namespace

std::vector<FixedText> LayoutBuilder::build(QVBoxLayout& window) {
    addTo(window, *frame_.layout, true);
    // Moving empties texts_, so the texts are handed over once.
    return std::move(texts_);
}

void LayoutBuilder::addTo(QBoxLayout& box, const Layout& item, bool withPrompt) {
    const bool across = box.direction() == QBoxLayout::LeftToRight;
    // Stretch works along the box: a row asks whether the item wants width, a column whether it
    // wants height.
    const int stretch = (across ? growsAcross(item) : growsDown(item)) ? 1 : 0;
    QLabel* prompt = item.control >= 0 && withPrompt ? views_.at(item.control)->prompt() : nullptr;

    if (item.kind == Kind::Stretch) {
        box.addStretch(1);
    } else if (item.kind == Kind::Column) {
        auto* column = new QVBoxLayout;
        box.addLayout(column, stretch);
        fillColumn(*column, item.children);
        // Beside a taller neighbour the spare height then goes below the column's items and not
        // between them.
        if (across && !growsDown(item))
            column->addStretch();
    } else if (item.kind == Kind::Form) {
        box.addLayout(formOf(item), stretch);
        if (across && !growsDown(item))
            box.itemAt(box.count() - 1)->setAlignment(Qt::AlignTop);
    } else if (item.kind == Kind::Row || item.kind == Kind::Cells) {
        box.addLayout(rowOf(item.children, withPrompt), stretch);
    } else if (prompt != nullptr && !across) {
        // In a vertical box the prompt needs a row to stand beside its control. rowOf() calls
        // addTo() again for the same item, now across, so the second pass ends in the last branch
        // and the recursion stops.
        box.addLayout(rowOf({item}, true), stretch);
    } else {
        if (prompt != nullptr)
            box.addWidget(prompt);
        // A list needs the width more than what stands beside it.
        box.addWidget(widgetOf(item), across && is(item, ControlKind::List) ? 2 : stretch);
    }
}

void LayoutBuilder::fillColumn(QBoxLayout& box, const std::vector<Layout>& items) {
    box.setSpacing(Spacing + 2);
    for (const Layout& item : items)
        addTo(box, item, true);
}

QHBoxLayout* LayoutBuilder::rowOf(const std::vector<Layout>& items, bool withFirstPrompt) {
    auto* row = new QHBoxLayout;
    row->setSpacing(Spacing);
    // Compares addresses, so just the first item can lose its prompt. A form asks for that when it
    // has put the prompt in a grid column of its own.
    for (const Layout& item : items)
        addTo(*row, item, withFirstPrompt || &item != &items.front());
    // Takes only what nothing else wants, as when a wide control is hidden.
    row->addStretch(0);
    return row;
}

QGridLayout* LayoutBuilder::formOf(const Layout& form) {
    auto* grid = new QGridLayout;
    grid->setSpacing(Spacing);
    grid->setColumnStretch(FormColumns - 1, 1);
    for (const Layout& line : form.children)
        addLine(*grid, line);
    return grid;
}

void LayoutBuilder::addLine(QGridLayout& grid, const Layout& line) {
    // The lines of a bare group or an inner form go straight into the outer grid, so that their
    // prompts and fields line up with the rest. The group's widget is in no layout then and is
    // shrunk to nothing.
    if (isBareGroup(line) || line.kind == Kind::Form) {
        // An inner form without a control keeps the number of the group around it. The old value
        // comes back after the loop.
        const int outer = std::exchange(bareGroup_, line.control >= 0 ? line.control : bareGroup_);
        if (line.control >= 0)
            views_.at(line.control)->widget()->setFixedSize(0, 0);
        for (const Layout& inner : line.children)
            addLine(grid, inner);
        bareGroup_ = outer;
        return;
    }

    const int at = grid.rowCount();
    grid.setRowStretch(at, growsDown(line) ? 1 : 0);
    const bool several = line.kind == Kind::Row || line.kind == Kind::Cells;
    // A copy, because a text that serves as the prompt is taken out below.
    std::vector<Layout> parts = several ? line.children : std::vector{line};
    QLabel* prompt = parts.empty() || line.kind == Kind::Text ? nullptr : promptOf(parts.front(), line);
    if (prompt != nullptr) {
        prompt->setContentsMargins(0, growsDown(line) ? 4 : 0, Spacing, 0);
        grid.addWidget(prompt, at, 0, growsDown(line) ? Qt::AlignTop : Qt::Alignment());
        // The text stands in column 0 now and would appear twice if it stayed. A control stays
        // among the parts, and rowOf() leaves out its prompt instead.
        if (parts.front().kind == Kind::Text)
            parts.erase(parts.begin());
    }

    if (line.kind == Kind::Cells) {
        // Fields go to columns 1, 3, 5 and so on, with the prompt of the field in column 3 in
        // column 2. The first cell's prompt is already in column 0.
        for (int column = 1; const Layout& part : parts) {
            // Every second column is for prompts, so that the fields stand under each other too.
            if (QLabel* own = column > 1 && part.kind != Kind::Text ? promptOf(part, line) : nullptr) {
                own->setContentsMargins(Spacing, 0, Spacing, 0);
                grid.addWidget(own, at, column - 1);
            }
            grid.addLayout(rowOf({part}, false), at, column);
            column += 2;
        }
    } else {
        // A wide line starts in column 0 and spans all 14 columns; another starts in column 1 and
        // spans 13. Checks, displays and entries without a prompt stay in the field column, level
        // with the other fields.
        const bool wide = prompt == nullptr && !several && !is(line, ControlKind::Check) &&
                          !is(line, ControlKind::Display) && !is(line, ControlKind::Entry);
        grid.addLayout(rowOf(parts, false), at, wide ? 0 : 1, 1, FormColumns - (wide ? 0 : 1));
    }
}

QLabel* LayoutBuilder::promptOf(const Layout& first, const Layout& line) {
    if (first.kind == Kind::Text)
        return fixedText(first, line);
    // A text that opens an inner row is not lifted out: addLine() removes a text just from the
    // front of its own parts, so this one would be shown twice.
    if (first.kind == Kind::Row && !first.children.empty() && first.children.front().kind != Kind::Text)
        return promptOf(first.children.front(), line);
    return first.control >= 0 ? views_.at(first.control)->prompt() : nullptr;
}

QWidget* LayoutBuilder::widgetOf(const Layout& item) {
    if (item.kind == Kind::Text)
        return fixedText(item, item);
    // Anything but a text must have a control here, since at() throws for -1.
    QWidget* widget = views_.at(item.control)->widget();
    if (is(item, ControlKind::Sheet)) {
        fillSheet(item);
    } else if (is(item, ControlKind::Group) || is(item, ControlKind::Tab)) {
        auto* inside = new QVBoxLayout(widget);
        if (isBareGroup(item))
            inside->setContentsMargins({});
        fillColumn(*inside, item.children);
        // A group around a button leaves it level with its neighbours.
        if (item.children.size() != 1 || !is(item.children.front(), ControlKind::Button))
            inside->addStretch(0);
    }
    return widget;
}

void LayoutBuilder::fillSheet(const Layout& sheet) {
    auto* tabs = static_cast<QTabWidget*>(views_.at(sheet.control)->widget());
    for (const Layout& tab : sheet.children)
        tabs->addTab(widgetOf(tab), toQt(frame_.controls.at(tab.control).text));
    // When no tab has contents, the sheet serves as a bare row of tabs and needs no height beyond
    // it.
    if (!anyChild(sheet, [](const Layout& tab) { return !tab.children.empty(); })) {
        tabs->setDocumentMode(true);
        tabs->setFixedHeight(tabs->tabBar()->sizeHint().height());
    }
}

QLabel* LayoutBuilder::fixedText(const Layout& text, const Layout& line) {
    // The reference holds until the next text is added, which does not happen before the return.
    FixedText& made = texts_.emplace_back(FixedText{plainLabel(text.text, parent_), {}});
    collectControls(line, made.controls);
    // A text whose line has no control follows the bare group around it: inside group 7 its list
    // becomes {7}.
    if (made.controls.empty() && bareGroup_ >= 0)
        made.controls.push_back(bareGroup_);
    return made.label;
}

// The test for a negative number comes first, so rows and texts without a control match no kind
// instead of making at() throw.
bool LayoutBuilder::is(const Layout& item, ControlKind kind) const {
    return item.control >= 0 && frame_.controls.at(item.control).kind == kind;
}

bool LayoutBuilder::isBareGroup(const Layout& item) const {
    return is(item, ControlKind::Group) && frame_.controls.at(item.control).text.empty();
}

// A control without children is judged by its size policy, anything else by what is inside it. An
// empty sheet does not grow, as fillSheet() fixes its height.
bool LayoutBuilder::growsDown(const Layout& item) const {
    if (item.control >= 0 && item.children.empty())
        return views_.at(item.control)->widget()->sizePolicy().verticalPolicy() == QSizePolicy::Expanding &&
               !is(item, ControlKind::Sheet);
    return anyChild(item, [this](const Layout& child) { return growsDown(child); });
}

// A group with a caption takes the width whatever it holds. A Stretch counts where it is a child,
// so a row that contains one wants the width.
bool LayoutBuilder::growsAcross(const Layout& item) const {
    if (item.control < 0)
        return anyChild(item,
                        [this](const Layout& child) { return child.kind == Kind::Stretch || growsAcross(child); });
    if (is(item, ControlKind::Group) && !isBareGroup(item))
        return true;
    return views_.at(item.control)->widget()->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding ||
           anyChild(item, [this](const Layout& child) { return growsAcross(child); });
}

} // namespace kestrova::qt
