#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <vector>

namespace kestrova::qt {

/// A report's HTML on A4 pages, each ending with the report's title and its number.
///
/// The text is laid out once, on an endless sheet, and then cut: Qt's own paging would tear table rows in two. So the
/// screen, the printer and a PDF file all get the same pages.
class DocumentPages {
public:
    /// In pixels, 96 to the inch.
    static constexpr QSize PageSize{794, 1123};

    /// A stretch of the endless sheet.
    struct Strip {
        qreal top = 0;
        qreal bottom = 0;

        qreal height() const { return bottom - top; }
    };

    /// The title holds unless the HTML has its own.
    DocumentPages(const QString& html, const QString& title);

    const QString& title() const { return title_; }
    int count() const { return static_cast<int>(pages_.size()); }

    /// Pages count from 0, and are painted from the painter's origin.
    void paint(QPainter& painter, int page) const;
    /// The pages of the device's range, fitted to its paper. False when none has gone out.
    bool print(QPagedPaintDevice& device) const;

private:
    struct Page {
        /// Of the table that goes on from the page before.
        Strip header;
        Strip body;
    };

    void paginate();
    void paintStrip(QPainter& painter, Strip strip, qreal y) const;
    void paintFooter(QPainter& painter, int page) const;

    QTextDocument text_;
    QString title_;
    std::vector<Page> pages_;
};

} // namespace kestrova::qt
