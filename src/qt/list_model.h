/*
 * A read-only table model over one ListState, and a header that draws group headings above the
 * column titles.
 */
#pragma once

#include "runtime/frame.h"

#include <QAbstractTableModel>
#include <QHeaderView>

namespace kestrova::qt {

class ListModel : public QAbstractTableModel {
public:
    ListModel(runtime::ListState state, QObject* parent) : QAbstractTableModel(parent), state_(std::move(state)) {}

    const runtime::ListState& state() const { return state_; }
    void setState(const runtime::ListState& state);

    // The rows must be there even for an empty list, because they are read without a test.
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(state_.rows->size()); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(state_.heads.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    runtime::ListState state_;
};

/// Draws the heading that neighbouring columns share above their own.
class GroupedHeader : public QHeaderView {
public:
    GroupedHeader(std::vector<runtime::ColumnHead> heads, QWidget* parent);

    QSize sizeHint() const override;

private:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    // Turns a place on the screen into a column number, as heads_ keeps the original order.
    const std::string& groupAt(int place) const { return heads_.at(logicalIndex(place)).group; }

    // Set once: ListModel::setState() does not reach this copy, so the groups stay as they were at
    // the start.
    std::vector<runtime::ColumnHead> heads_;
};

} // namespace kestrova::qt
