/*
 * Lays out HTML once at a fixed width, decides at which heights to cut it, and paints the
 * resulting strips as pages. The constructor collects the heights where a page may begin and
 * stores for each page a body strip and the table header to repeat above it. Painting moves the
 * single layout so that the wanted strip falls into the body area and clips the rest away.
 * Printing scales the same page painting to the device.
 */
#include "qt/document_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QTextTable>

#include <map>
#include <utility>

namespace kestrova::qt {
namespace {

using Strip = DocumentPages::Strip;
/// The heights at which a page may begin, each with the table header that such a page repeats.
using Breaks = std::map<qreal, Strip>;

/// The left margin has room for the holes of a binder.
constexpr QRectF Body(72, 56, 674, 990);
constexpr QRectF Footer(Body.left(), Body.bottom() + 12, Body.width(), 22);

QFont fontOfSize(int pixels) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal topOf(const QTextBlock& block) {
    return block.document()->documentLayout()->blockBoundingRect(block).top();
}

// A cell that spans down from an earlier row reports that row as its own and is skipped, as its
// top lies higher up. If no cell begins in this row, the result is the largest number there is, a
// height that no page reaches, so no break is made there.
qreal topOfRow(const QTextTable& table, int row) {
    qreal top = std::numeric_limits<qreal>::max();
    for (int column = 0; column < table.columns(); ++column)
        if (const QTextTableCell cell = table.cellAt(row, column); cell.row() == row)
            top = std::min(top,
                           topOf(cell.firstCursorPosition().block()) - cell.format().toTableCellFormat().topPadding());
    return top;
}

void addLineBreaks(Breaks& breaks, const QTextBlock& block) {
    for (int line = 0; !block.text().isEmpty() && line < block.layout()->lineCount(); ++line)
        breaks.try_emplace(topOf(block) + block.layout()->lineAt(line).y());
}

/// A header is never parted from the first row under it.
void addRowBreaks(Breaks& breaks, const QTextTable& table) {
    // The limit keeps the index valid for a table that has nothing but header rows. Without header
    // rows the strip has no height and nothing is repeated.
    const int firstRow = std::min(table.format().headerRowCount(), table.rows() - 1);
    const Strip header{topOfRow(table, 0), topOfRow(table, firstRow)};
    breaks.try_emplace(header.top);
    // With two header rows out of ten, breaks are offered at row 0 and at rows 3 to 9, counted
    // from 0. A header of half a page or more is not repeated, so at least half of each page is
    // left for new text.
    for (int row = firstRow + 1; row < table.rows(); ++row)
        breaks.try_emplace(topOfRow(table, row), header.height() < Body.height() / 2 ? header : Strip{});
}

/// Between the lines of a paragraph and the rows of a table.
void addCleanBreaks(Breaks& breaks, const QTextFrame& frame) {
    for (auto part = frame.begin(); !part.atEnd(); ++part) {
        // A table is a frame as well, so it has to be tested for first.
        if (const auto* table = qobject_cast<const QTextTable*>(part.currentFrame()))
            addRowBreaks(breaks, *table);
        else if (part.currentFrame() != nullptr)
            addCleanBreaks(breaks, *part.currentFrame());
        else
            addLineBreaks(breaks, part.currentBlock());
    }
}

/// The last break that fits into the room and leaves more than a margin on the page.
std::optional<Breaks::value_type> lastWithin(const Breaks& breaks, Strip room) {
    constexpr qreal Margin = 20;
    const auto beyond = breaks.upper_bound(room.bottom);
    // A break exactly at the bottom still fits. For a room from 0 to 990 with breaks at 0, 15, 970
    // and 1000, the result is 970; without the one at 970 there is none.
    if (beyond == breaks.begin() || std::prev(beyond)->first <= room.top + Margin)
        return std::nullopt;
    return *std::prev(beyond);
}

} // namespace

DocumentPages::DocumentPages(const QString& html, const QString& title) {
    text_.setUseDesignMetrics(true);
    text_.setDefaultFont(fontOfSize(12));
    text_.setDocumentMargin(0);
    text_.setHtml(html);
    text_.setTextWidth(Body.width());
    const QString ownTitle = text_.metaInformation(QTextDocument::DocumentTitle).simplified();
    title_ = ownTitle.isEmpty() ? title : ownTitle;
    paginate();
}

void DocumentPages::paginate() {
    const qreal end = text_.size().height();
    Breaks clean;
    addCleanBreaks(clean, *text_.rootFrame());
    // For a row that is higher than a page.
    Breaks anyLine;
    for (QTextBlock block = text_.begin(); block.isValid(); block = block.next())
        addLineBreaks(anyLine, block);

    Page page;
    while (true) {
        // The repeated header takes its height from the page. If page one ends at 970 and the next
        // repeats a header of 40, that page has room from 970 to 1920.
        const Strip room{page.body.top, page.body.top + Body.height() - page.header.height()};
        if (room.bottom >= end)
            break;
        // Row and paragraph breaks come first, then a line inside a row, and at last a plain cut
        // at the bottom. Each lies below the top of the room, so the loop comes to an end.
        const auto [y, header] =
            lastWithin(clean, room).value_or(lastWithin(anyLine, room).value_or(Breaks::value_type{room.bottom, {}}));
        pages_.push_back({page.header, {room.top, y}});
        page = {header, {y, y}};
    }
    pages_.push_back({page.header, {page.body.top, end}});
}

void DocumentPages::paint(QPainter& painter, int page) const {
    const auto& [header, body] = pages_.at(page);
    paintStrip(painter, header, Body.top());
    paintStrip(painter, body, Body.top() + header.height());
    paintFooter(painter, page);
}

void DocumentPages::paintStrip(QPainter& painter, Strip strip, qreal y) const {
    if (strip.height() <= 0)
        return;
    // Reaches to the edge of the paper, so that a table wider than the body is not cut off at the
    // margin.
    const QRectF shown(0, strip.top, PageSize.width() - Body.left(), strip.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // Text that merely touches the strip would be unseen on the page, but found by a search of the PDF file.
    context.clip = shown.adjusted(0, 2, 0, -2);

    painter.save();
    painter.translate(Body.left(), y - strip.top);
    painter.setClipRect(shown, Qt::IntersectClip);
    text_.documentLayout()->draw(&painter, context);
    painter.restore();
}

void DocumentPages::paintFooter(QPainter& painter, int page) const {
    painter.save();
    painter.setPen(QPen(QColor(0xcccccc), 0.5));
    painter.drawLine(Footer.topLeft(), Footer.topRight());
    painter.setPen(QColor(0x555555));
    painter.setFont(fontOfSize(10));
    painter.drawText(Footer, Qt::AlignLeft | Qt::AlignVCenter, title_);
    painter.drawText(Footer, Qt::AlignRight | Qt::AlignVCenter, QString("Page %1 of %2").arg(page + 1).arg(count()));
    painter.restore();
}

bool DocumentPages::print(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal scale = std::min(qreal(device.width()) / PageSize.width(), qreal(device.height()) / PageSize.height());
    painter.scale(scale, scale);
    const QPageRanges wanted = device.pageRanges();
    bool begun = false;
    for (int page = 0; page < count(); ++page) {
        if (!wanted.isEmpty() && !wanted.contains(page + 1))
            continue;
        // Beginning to paint has already opened the first sheet, so a new one is asked for only
        // from the second printed page on. For the range 2 to 3 that is once.
        if (std::exchange(begun, true) && !device.newPage())
            return false;
        paint(painter, page);
    }
    return painter.end() && begun;
}

} // namespace kestrova::qt
