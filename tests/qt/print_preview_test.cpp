/*
 * Drives the print preview as a user would, through its buttons and the dialogs they open, and
 * judges the outcome by the text that pdftotext reads back from the saved PDF. The documents come
 * either from the program's own windows and print routines, through the user's screen, or from
 * markup written in the test. saveAs() leaves a file and pagesOf() turns it into one string for
 * each page, on which the expectations work. Dialogs stay open after the button press returns, so
 * each step can find them as children of the preview, fill them in and close them.
 */
#include "qt/print_preview.h"

#include "qt/program_test.h"
#include "ruzol/shared/print_report.h"
#include "support/scratch_folder.h"
#include "support/waiting.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace kestrova::test {
namespace {

using qt::PrintPreview;
using testing::AllOf;
using testing::Not;

void press(PrintPreview& preview, const QString& button) {
    preview.findChild<QPushButton*>(button)->click();
}

// The dialog is held as a QDialog because accept() is public there but protected in QFileDialog.
// The entry "fileNameEdit" belongs to Qt's own file dialog; a native one of the platform has no
// such child.
void saveAs(PrintPreview& preview, const std::string& path) {
    press(preview, "?SAVE");
    QDialog* dialog = preview.findChild<QFileDialog*>();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path.c_str());
    dialog->accept();
    // Deferred deletions otherwise wait for the event loop. Carrying them out here keeps
    // findChild() from meeting a closed dialog the next time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// The text of each page, line by line across the columns, with single blanks between the words.
std::vector<std::string> pagesOf(const std::string& pdf) {
    QProcess reader;
    // -layout keeps the cells of a table row on one line, and the last "-" sends the text to
    // standard output.
    reader.start("pdftotext", {"-layout", pdf.c_str(), "-"});
    if (!reader.waitForFinished(std::chrono::milliseconds(Patience).count()))
        giveUp("pdftotext never finished reading " + pdf);
    std::vector<std::string> pages;
    // pdftotext ends each page with a form feed, so two pages arrive as "A\fB\f" and split into
    // "A", "B" and an empty piece, which is dropped. A file that it cannot read gives no pages at
    // all.
    for (const QByteArray& page : reader.readAllStandardOutput().split('\f'))
        if (!page.isEmpty())
            pages.push_back(page.simplified().toStdString());
    return pages;
}

// Saves what the user's screen holds as its document, so a report has to be opened before
// savedPages() is called.
struct SavedReports : WindowTest {
    std::vector<std::string> savedPages() {
        const std::string pdf = folder.path / fmt::format("{}.pdf", ++saved);
        PrintPreview preview(user.screen().document.value());
        saveAs(preview, pdf);
        EXPECT_TRUE(preview.printed());
        return pagesOf(pdf);
    }

    // The condition goes into the SQL as it stands and should single out one transaction.
    // PrintTransaction() is given no key, so the record has to be fetched into FAT first.
    std::vector<std::string> voucher(const std::string& reportId, const std::string& condition) {
        const std::string sys = database.value("select Sys from FA_Trans where " + condition);
        user.open([&] {
            FAT.Sys.assign(sys);
            FAT.FetchBy({FAT.Sys});
            PrintTransaction(reportId, "Voucher");
        });
        return savedPages();
    }

    ScratchFolder folder;
    // Gives each report a file of its own, 1.pdf, 2.pdf and so on, which keeps one report from
    // being read back from another's file.
    int saved = 0;
};

TEST_F(SavedReports, EachKindOfVoucherHoldsItsFigures) {
    struct Case {
        std::string reportId, condition;
        std::vector<std::string> texts;
    };
    // Where a text has four figures, they hang together in pairs: 5,400.00 x 0.8 = 4,320.00 and
    // 5,400.00 x 0.78125 = 4,218.75. For the opening book value, 877,500.00 x 0.78125 =
    // 685,546.875 is expected as 685,546.87.
    const std::vector<Case> cases{
        {"7000001",
         "FA_ID = 'IT0006'",
         {"Alder Creek Manufacturing Asset Addition", "Cost 5,400.00 4,320.00 5,400.00 4,218.75",
          "Funding CASH – Own funds", "Budget 6,000.00", "charging cradles", "Entered by Anna Novak",
          "Ben Okafor Not required"}},
        {"7000001", "FA_ID = 'MCH0008'", {"Awaiting approval", "EUR 112,000.00", "Morgan Hale Pending"}},
        {"7000001", "FA_ID = 'BLD0001'", {"Opening book value 1,056,000.00 844,800.00 877,500.00 685,546.87"}},
        {"7000002",
         "TrManualRef = 'Sold to staff'",
         {"Office chairs", "6 PCS", "Book value disposed of 1,327.50 1,062.00 828.00 646.87",
          "loss (-) 172.50 138.00"}},
        {"7000003", "TrManualRef = 'Roof insulation'", {"Increase of cost 18,000.00", "Contra account MFG-2100"}},
        {"7000004", "TrManualRef = 'Damaged mast'", {"Decrease of cost 1,800.00", "Contra account MFG-6200"}},
        {"7000005",
         "TrManualRef = 'Network for the hall'",
         {"IT0003", "Department ADMIN – Administration PROD – Production", "Number of assets: 1"}},
    };
    for (const auto& [reportId, condition, texts] : cases) {
        SCOPED_TRACE(condition);
        const std::vector<std::string> pages = voucher(reportId, condition);
        // Exactly one page is required, and a failure ends the test here, because the checks below
        // read pages[0].
        ASSERT_THAT(pages, ElementsAre(HasSubstr("Page 1 of 1")));
        EXPECT_THAT(pages[0], HasSubstr(database.value("select TrNo from FA_Trans where " + condition)));
        EXPECT_THAT(pages[0],
                    HasSubstr(database.value("select to_char(TrDate, 'DD-MM-YYYY') from FA_Trans where " + condition)));
        for (const std::string& text : texts)
            EXPECT_THAT(pages[0], HasSubstr(text));
    }
}

TEST_F(SavedReports, EachValueListHoldsItsValuesWithMarkupAsText) {
    // Tags, an ampersand, double braces and Cyrillic letters have to come out on paper just as
    // they were entered.
    const std::string markup = "<b>Tom</b> & <img src=x> {{id}} Склад";
    const std::vector<std::pair<void (*)(), std::string>> lists{
        {TFAHEADER2, "GRANT State grant (used up) Blocked"}, {TFAHEADER3, "KESSLER"}, {TFAHEADER4, "WORN"}};
    // Counts along with the lists: TFAHEADER2 goes with the table FAHeader2, and so on to 4. The
    // lists must therefore stay in this order.
    int number = 2;
    for (const auto& [list, value] : lists) {
        database.connection().execute(fmt::format("insert into FAHeader{} values ('X', $1)", number++), {markup});
        user.open(list);
        user.press("?PRINT");
        EXPECT_THAT(savedPages(), ElementsAre(AllOf(HasSubstr(value), HasSubstr(markup))));
    }
}

// Adds 200 assets whose descriptions run from "beginN;" to "endN;" with 0, 4, 8 or 12 fillers
// between, so that the rows differ in height: n = 3 gets 12, n = 4 none. The semicolon keeps
// "begin1;" from matching "begin10;".
TEST_F(SavedReports, ALongTransferBreaksBetweenItsLinesAndRepeatsTheirHeader) {
    database.execute(R"(
        set dba.own_writes = on;
        insert into FA_Item (FA_ID, Description, GroupID, CategoryID, GLGroupID, LocationID, EntityID, DeptID, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax)
        select 'BULK' || n, format('begin%s; %s end%1$s;', n, repeat('steel shelf ', n % 4 * 4)),
               GroupID, CategoryID, GLGroupID, LocationID, EntityID, DeptID, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax
        from FA_Item, generate_series(1, 200) n where FA_ID = 'FUR0001';
        insert into FA_TransDtl (SiteID, Sys, LineNo, FA_ID, Qty)
        select SiteID, Sys, n + 2, 'BULK' || n, 1
        from FA_Trans, generate_series(1, 200) n where TransCode = 20 and Approved = 0)");
    const std::vector<std::string> pages = voucher("7000005", "TransCode = 20 and Approved = 0");
    ASSERT_GT(pages.size(), 3U);

    // The next line expected to begin. If the line before it had been split, its end would stand
    // on the following page, which the check at the top of each page rules out. On the first page
    // that check looks for "end0;", which no line has.
    int next = 1;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string& text = pages[page];
        EXPECT_THAT(text, HasSubstr(fmt::format("Page {} of {}", page + 1, pages.size())));
        EXPECT_THAT(text, Not(HasSubstr(fmt::format("end{};", next - 1))));
        // Once all 200 lines are out, a last page may hold nothing but the closing part, without a
        // table header.
        if (next <= 200) {
            EXPECT_THAT(text, HasSubstr("Line Asset Description Quantity Remarks"));
        }
        while (text.find(fmt::format("begin{};", next)) != std::string::npos)
            EXPECT_THAT(text, HasSubstr(fmt::format("end{};", next++)));
    }
    EXPECT_EQ(next, 201);
    EXPECT_THAT(pages.back(), AllOf(HasSubstr("Signature"), HasSubstr("Printed on")));
}

// A run of wide letters without a blank offers no place to break between words. The last amount
// ends in 8, so that it cannot be mistaken for the other three.
TEST_F(SavedReports, TheLongestEntriesStayOnThePaper) {
    database.execute(R"(
        set dba.own_writes = on;
        update FA_Item set Description = repeat('W', 255) where FA_ID = 'MCH0008';
        update FA_Trans set Remarks = repeat('W', 255), TrManualRef = repeat('W', 25), String1 = repeat('W', 80),
            NetAmt1 = 999999999999, NetAmt2 = 999999999999, NetAmt1Tax = 999999999999, NetAmt2Tax = 999999999998
        where FA_ID = 'MCH0008')");
    const std::string page = voucher("7000001", "FA_ID = 'MCH0008'").at(0);
    // Counts every W on the page, 615 in all. An entry that is cut off anywhere makes the count
    // fall short.
    EXPECT_EQ(std::ranges::count(page, 'W'), 255 + 255 + 25 + 80);
    EXPECT_THAT(page, HasSubstr("999,999,999,998.00"));
}

using PreviewOnTheDesktop = ProgramTest;

TEST_F(PreviewOnTheDesktop, OpensOverItsListAndReturnsToIt) {
    signOnAs("ADMIN");
    menu("Transactions", "Values of Extra Field 2");
    click("?PRINT");
    // The cast to a reference throws if the label's parent is anything but the preview.
    auto& preview = dynamic_cast<PrintPreview&>(*program.findChild<QLabel*>("?STATUS")->parentWidget());
    EXPECT_TRUE(preview.isAncestorOf(QApplication::focusWidget()));
    type("\x1b");
    EXPECT_EQ(title(), "Funding");
}

TEST(Preview, ARowHigherThanAPageGoesOnOverleaf) {
    std::string lines;
    for (int line = 0; line < 200; ++line)
        lines += fmt::format("({})<br>", line);
    const ScratchFolder folder;
    PrintPreview preview({"Title", "<table><tr><td>" + lines + "</td></tr></table>"});
    saveAs(preview, folder.path / "a.pdf");
    EXPECT_THAT(pagesOf(folder.path / "a.pdf"), ElementsAre(HasSubstr("(0)"), HasSubstr("(100)"), HasSubstr("(199)")));
}

TEST(Preview, CountsAsPrintedOnlyWhenThePagesHaveGoneOut) {
    const ScratchFolder folder;
    PrintPreview preview({"Title", "Text"});
    // Printing into a file needs no printer, and done() can end the dialog with either choice.
    const auto printTo = [&](const std::string& path, QDialog::DialogCode choice) {
        press(preview, "?PRINT");
        auto* dialog = preview.findChild<QPrintDialog*>();
        dialog->printer()->setOutputFileName(path.c_str());
        dialog->done(choice);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // The folder "missing" does not exist, so neither saving nor printing can write there. The
    // rejected dialog has a good path, which shows that the choice counts too.
    saveAs(preview, folder.path / "missing/a.pdf");
    EXPECT_THAT(preview.findChild<QLabel*>("?STATUS")->text().toStdString(), HasSubstr("Not saved"));
    printTo(folder.path / "missing/a.pdf", QDialog::Accepted);
    printTo(folder.path / "a.pdf", QDialog::Rejected);
    EXPECT_FALSE(preview.printed());

    printTo(folder.path / "a.pdf", QDialog::Accepted);
    EXPECT_TRUE(preview.printed());
    EXPECT_THAT(pagesOf(folder.path / "a.pdf"), ElementsAre("Text Title Page 1 of 1"));
}

/// A user whose home is a folder of the test's, running the program from a folder deep inside it.
struct ElsewhereAtHome {
    ElsewhereAtHome() {
        // The file is there only for the sake of its folder, which becomes the working directory
        // below.
        home.write("started/here/.keep", "");
        qputenv("HOME", home.path.c_str());
        // Qt's standard paths look here for the user's own choice of folders. Pointing it into the
        // empty home keeps the settings of whoever runs the tests out of the result.
        qputenv("XDG_CONFIG_HOME", (home.path / ".config").c_str());
        QDir::setCurrent((home.path / "started/here").c_str());
    }
    // Runs before the members are destroyed, so the process has left the scratch folder by the
    // time that goes.
    ~ElsewhereAtHome() {
        QDir::setCurrent(startedIn);
        qputenv("HOME", formerHome);
        // A null value means that the variable was not set, so it is removed again instead of
        // being left empty.
        formerConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", formerConfig);
    }

    const ScratchFolder home;
    // The former values are read as the members are initialised, before the constructor's body
    // changes them.
    const QString startedIn = QDir::currentPath();
    const QByteArray formerHome = qgetenv("HOME");
    const QByteArray formerConfig = qgetenv("XDG_CONFIG_HOME");
};

TEST(Preview, ProposesToSaveAndPrintIntoTheDocumentsOrElseTheHomeFolder) {
    const ElsewhereAtHome user;
    PrintPreview preview({"Asset: Register", "Text"});
    // Returns the path proposed for saving and the one for printing, and rejects both dialogs.
    // Their deletion at the end lets the second round find fresh ones.
    const auto proposals = [&] {
        press(preview, "?SAVE");
        auto* files = preview.findChild<QFileDialog*>();
        const QString saved = files->selectedFiles().value(0);
        files->reject();
        press(preview, "?PRINT");
        auto* printers = preview.findChild<QPrintDialog*>();
        const QString printed = printers->findChild<QLineEdit*>("filename")->text();
        printers->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::vector{saved.toStdString(), printed.toStdString()};
    };

    // The colon and the blank in "Asset: Register" together become one hyphen in the file name.
    const std::string atHome = user.home.path / "Asset-Register.pdf";
    EXPECT_THAT(proposals(), ElementsAre(atHome, atHome));
    user.home.write("Documents/.keep", "");
    const std::string inDocuments = user.home.path / "Documents/Asset-Register.pdf";
    EXPECT_THAT(proposals(), ElementsAre(inDocuments, inDocuments));
}

TEST(Preview, WithoutPermissionCanOnlyBeClosed) {
    PrintPreview preview({"Title", "Text", false});
    preview.show();
    press(preview, "?PRINT");
    press(preview, "?SAVE");
    // Neither button has opened a dialog.
    EXPECT_EQ(preview.findChild<QDialog*>(), nullptr);
    QTest::keyClick(preview.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

} // namespace
} // namespace kestrova::test
