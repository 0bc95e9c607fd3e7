/*
 * Shows a document as a column of pages, with buttons to print it or save it as PDF. Both buttons
 * open their dialog through ask(), which returns at once and goes on to print() or save() when the
 * dialog is accepted. Either way conclude() puts the outcome in the status line and remembers a
 * success. One DocumentPages object draws for the screen, the printer and the PDF.
 */
#include "qt/print_preview.h"

#include "qt/images.h"
#include "qt/strings.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>

namespace kestrova::qt {
namespace {

constexpr QSize PageSize = DocumentPages::PageSize;
constexpr int Gap = 16;

/// The pages, one below the other.
class PageColumn : public QWidget {
public:
    explicit PageColumn(const DocumentPages& pages) : pages_(pages) {
        // Each page brings the gap above it, and the last Gap closes the column at the bottom.
        resize(PageSize.width() + 2 * Gap, pages.count() * (PageSize.height() + Gap) + Gap);
    }

private:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (int page = 0; page < pages_.count(); ++page) {
            const QRect paper({Gap, Gap + page * (PageSize.height() + Gap)}, PageSize);
            // Pages outside the area to repaint are skipped, which keeps scrolling through a long
            // document quick.
            if (!paper.intersects(event->rect()))
                continue;
            // Undoes the shift of the page before, because paper is measured from the widget's
            // corner.
            painter.resetTransform();
            painter.fillRect(paper, Qt::white);
            painter.translate(paper.topLeft());
            pages_.paint(painter, page);
        }
    }

    // Not a copy, so the pages must be there whenever this widget paints.
    const DocumentPages& pages_;
};

QScrollArea* scrollingPages(const DocumentPages& pages) {
    auto* view = new QScrollArea;
    view->setAccessibleName("Pages");
    view->setBackgroundRole(QPalette::Dark);
    view->setAlignment(Qt::AlignHCenter);
    // The area takes ownership and leaves the column at the size that it gave itself.
    view->setWidget(new PageColumn(pages));
    return view;
}

/// Where a report is saved or printed to at first: the user's documents, or the home folder without them, and not the
/// folder that the program happened to be started in.
QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QPushButton* button(const QString& name, const QString& text, const QIcon& icon, std::function<void()> pressed) {
    auto* made = new QPushButton(icon, text);
    made->setObjectName(name);
    QObject::connect(made, &QPushButton::clicked, std::move(pressed));
    return made;
}

/// A base of its own, because the printer has to be there before the dialog that sets it up, and after it.
struct PrinterHolder {
    QPrinter chosen{QPrinter::HighResolution};
};

// The order of the bases matters: the other way round, the dialog would get a pointer to a printer
// that is not built yet.
struct PrinterDialog : PrinterHolder, QPrintDialog {
    explicit PrinterDialog(QWidget* parent) : QPrintDialog(&chosen, parent) {}
};

} // namespace

PrintPreview::PrintPreview(const runtime::Document& document, QWidget* parent)
    : QWidget(parent), pages_(toQt(document.html), toQt(document.title)) {
    setWindowTitle(toQt(document.title));
    setWindowIcon(ownIcon("print.ico"));

    auto* output = new QHBoxLayout(outputButtons_);
    output->setContentsMargins({});
    output->addWidget(button("?PRINT", "&Print...", windowIcon(), [this] { choosePrinter(); }));
    output->addWidget(button("?SAVE", "&Save as PDF...", {}, [this] { chooseFile(); }));
    // Both buttons sit in one widget, so a single call switches them together.
    outputButtons_->setEnabled(document.mayPrint);

    status_->setObjectName("?STATUS");
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    if (document.mayPrint)
        status_->setText(pages_.count() == 1 ? QString("1 page") : QString("%1 pages").arg(pages_.count()));
    else
        status_->setText("Preview only: this document may not be printed.");

    auto* bar = new QHBoxLayout;
    bar->addWidget(outputButtons_);
    bar->addWidget(status_, 1);
    bar->addWidget(button("?CLOSE", "&Close", ownIcon("Exit.gif"), [this] { close(); }));

    QScrollArea* view = scrollingPages(pages_);
    auto* all = new QVBoxLayout(this);
    all->addWidget(view);
    all->addLayout(bar);
    // Keys go to the page area, so that they scroll. Escape is not used there and comes back to
    // keyPressEvent().
    setFocusProxy(view);
    view->setFocus();
}

QSize PrintPreview::sizeHint() const {
    return PageSize + QSize(5 * Gap, 6 * Gap);
}

void PrintPreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void PrintPreview::choosePrinter() {
    auto* dialog = new PrinterDialog(this);
    dialog->chosen.setDocName(pages_.title());
    dialog->setMinMax(1, pages_.count());
    // The dialog is already open when this returns, which the lines below depend on.
    ask(dialog, [this, dialog] { print(dialog->chosen); });
    // The dialog fills in its file only as it opens, and there from the folder that the program was started in.
    if (auto* file = dialog->findChild<QLineEdit*>("filename"))
        file->setText(QDir(documentsFolder()).filePath(fileName()));
}

void PrintPreview::chooseFile() {
    auto* dialog = new QFileDialog(this, "Save as PDF", documentsFolder(), "PDF files (*.pdf)");
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("pdf");
    dialog->selectFile(fileName());
    ask(dialog, [this, dialog] { save(dialog->selectedFiles().value(0)); });
}

QString PrintPreview::fileName() const {
    // "Report 1/2: Sales" becomes "Report 1-2-Sales.pdf"; the spaces around a replaced character
    // go too. The title is copied first, because replace() changes the string itself.
    return QString(pages_.title()).replace(QRegularExpression(R"( *[/\\:*?"<>|] *)"), "-") + ".pdf";
}

void PrintPreview::ask(QDialog* dialog, std::function<void()> accepted) {
    // Takes the focus off the button first; disabling it with the focus would pass that on to the
    // next widget.
    setFocus();
    outputButtons_->setEnabled(false);
    // With this as context, nothing is called once the preview is gone.
    connect(dialog, &QDialog::finished, this, [this, dialog, accepted = std::move(accepted)](int result) {
        // A dialog opens only from an enabled button, so a document that may not be printed does
        // not get here.
        outputButtons_->setEnabled(true);
        if (result == QDialog::Accepted)
            accepted();
        // Deleted later, because the dialog is still sending its signal. accepted() has to read
        // the printer or the file name before that.
        dialog->deleteLater();
    });
    dialog->show();
}

void PrintPreview::print(QPrinter& printer) {
    printer.setFullPage(true); // The pages have margins of their own.
    // Both must hold: the pages were drawn, and the printer reports no error afterwards.
    const bool sent = pages_.print(printer) && printer.printerState() != QPrinter::Error;
    conclude(sent, sent ? "Printed." : "Not printed: the printer did not take the document.");
}

void PrintPreview::save(const QString& path) {
    // Writes to a temporary file that replaces the chosen one in commit(), so a failure leaves an
    // existing file as it was.
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        QPdfWriter writer(&file);
        writer.setTitle(pages_.title());
        writer.setCreator("Kestrova");
        // No margins, for the same reason as the full page in print().
        writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
        saved = pages_.print(writer) && file.commit();
    }
    conclude(saved, saved ? "Saved as " + path : QString("Not saved as %1: %2").arg(path, file.errorString()));
}

void PrintPreview::conclude(bool succeeded, const QString& outcome) {
    // Stays true: a failure after a success does not take it back.
    printed_ = printed_ || succeeded;
    status_->setText(outcome);
    // The empty style removes the red of an earlier failure.
    status_->setStyleSheet(succeeded ? "" : "color: #b01818; font-weight: bold");
}

} // namespace kestrova::qt
