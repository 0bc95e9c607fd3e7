#pragma once

#include "qt/control_view.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace kestrova::qt {

/// A fixed text of a layout. It shows while one of the controls that it belongs to does, or when it belongs to none.
struct FixedText {
    QLabel* label;
    std::vector<int> controls;
};

/// Turns what stands where into Qt's layouts.
class LayoutBuilder {
public:
    LayoutBuilder(const runtime::Frame& frame, const std::vector<std::unique_ptr<ControlView>>& views, QWidget* parent)
        : frame_(frame), views_(views), parent_(parent) {}

    /// Gives the fixed texts that it made.
    std::vector<FixedText> build(QVBoxLayout& window);

private:
    using Layout = runtime::Layout;

    void addTo(QBoxLayout& box, const Layout& item, bool withPrompt);
    void fillColumn(QBoxLayout& box, const std::vector<Layout>& items);
    QHBoxLayout* rowOf(const std::vector<Layout>& items, bool withFirstPrompt);
    QGridLayout* formOf(const Layout& form);
    void addLine(QGridLayout& grid, const Layout& line);
    QLabel* promptOf(const Layout& first, const Layout& line);
    QWidget* widgetOf(const Layout& item);
    void fillSheet(const Layout& sheet);
    QLabel* fixedText(const Layout& text, const Layout& line);

    bool is(const Layout& item, runtime::ControlKind kind) const;
    bool isBareGroup(const Layout& item) const;
    bool growsDown(const Layout& item) const;
    bool growsAcross(const Layout& item) const;

    const runtime::Frame& frame_;
    const std::vector<std::unique_ptr<ControlView>>& views_;
    QWidget* parent_;
    std::vector<FixedText> texts_;
    /// The innermost group without a widget of its own that is being laid out, or -1.
    int bareGroup_ = -1;
};

} // namespace kestrova::qt
