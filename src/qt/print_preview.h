#pragma once

#include "qt/document_pages.h"
#include "runtime/screen.h"

#include <QLabel>
#include <QPrinter>

class QDialog;

namespace kestrova::qt {

/// Shows the pages of a report, prints them and saves them as PDF. Its dialogs block no other window.
class PrintPreview : public QWidget {
public:
    explicit PrintPreview(const runtime::Document& document, QWidget* parent = nullptr);

    /// True once the report was really printed or saved.
    bool printed() const { return printed_; }

    QSize sizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* event) override;

    void choosePrinter();
    void chooseFile();
    /// The title, made fit to name a file.
    QString fileName() const;
    /// Shows the dialog, and goes on when it is accepted.
    void ask(QDialog* dialog, std::function<void()> accepted);
    void print(QPrinter& printer);
    void save(const QString& path);
    void conclude(bool succeeded, const QString& outcome);

    DocumentPages pages_;
    QWidget* outputButtons_ = new QWidget;
    QLabel* status_ = new QLabel;
    bool printed_ = false;
};

} // namespace kestrova::qt
