/*
 * Drives the desktop program through its real widgets, by menus, clicks and typed keys, and checks
 * what the user would then see or what the database holds. A test prepares its rows, signs on,
 * opens windows and reads the one in front through helpers such as text, column and title. Work
 * runs while events are processed, so a test settles or waits for a condition before it looks, and
 * answers a message with dismiss before it goes on. The fixtures differ in what the database
 * contains when the program starts.
 */
#include "qt/program_test.h"

#include "support/scratch_folder.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

namespace kestrova::test {
namespace {

struct Program : ProgramTest {
    Program() : ProgramTest(Contents::Suite) {}
};

// Follows two departments through insertion, search, change and deletion. One has a Cyrillic ID,
// so that typing, storing and searching are tried beyond ASCII as well.
TEST_F(Program, KeepsADepartmentFromSignOnToDeletion) {
    signOnAs("anna");
    EXPECT_THAT(program.findChild<QLabel*>("context")->text().toStdString(), HasSubstr("Login: ANNA"));
    menu("Register", "Departments");
    for (const char* id : {"LAB", "Склад"}) {
        press(Qt::Key_I, Qt::AltModifier);
        type(QString(id) + "\tFirst name\t");
        choose("?LOC:CCID", "Sales");
        click("?OK");
    }
    // The locator is typed in small letters and still finds the capitalised ID, so the search must
    // fold case for Cyrillic too.
    enter("?LOCATOR", "скл");
    EXPECT_THAT(column(0), ElementsAre("Склад"));
    // Enter opens the form of the row found, Tab passes over the ID, the typed text replaces the
    // old description, and the last Enter accepts the form.
    type("\n\tSecond name\n");
    EXPECT_THAT(column(1), ElementsAre("Second name"));

    // The locator still hides LAB, so it is cleared before that row can be clicked.
    click("?BUTTONLOCATORCLEAR");
    clickRow("LAB");
    press(Qt::Key_Delete);
    type("y");
    EXPECT_THAT(column(0), ElementsAre("Склад"));
}

// BEN is first refused the window itself, then given access and change but not insertion. What he
// may do afterwards has to match those two grants exactly.
TEST_F(Program, RefusesWithoutTheRightUntilASupervisorGrantsIt) {
    database.execute("update sec.users set allrights = 0 where login = 'BEN'");
    signOnAs("BEN");
    menu("Register", "Departments");
    EXPECT_THAT(dismiss(), HasSubstr("do not have access"));

    menu("File", "Sign On...");
    signOnAs("ADMIN");
    menu("Register", "Departments");
    // With a window open the menu offers no new sign-on, so the user cannot change beneath a list
    // that was opened with another's rights.
    EXPECT_THROW(menu("File", "Sign On..."), std::runtime_error);
    // Ctrl+F8 opens the rights of the window in front, which is why the supervisor opens
    // Departments first.
    press(Qt::Key_F8, Qt::ControlModifier);
    choose("?USER", "BEN");
    click("?RIGHT:ACCESS");
    click("?RIGHT:CHANGE");
    // One Escape closes the rights and the other the list, and with no window left Sign On can be
    // chosen again.
    type("\x1b\x1b");

    menu("File", "Sign On...");
    signOnAs("BEN");
    menu("Register", "Departments");
    EXPECT_TRUE(widget("?CHANGE").isEnabled());
    EXPECT_FALSE(widget("?INSERT").isEnabled());
    // BEN can look at the rights, but can neither give himself the insertion that he lacks nor add
    // a user.
    press(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_FALSE(widget("?RIGHT:INSERT").isEnabled());
    EXPECT_FALSE(widget("?NEWUSER").isEnabled());
}

// All keys are sent without waiting for the checks between them, so those typed during a check
// must be kept and delivered to the field that has the focus afterwards.
TEST_F(Program, FastTypingLosesNoKeyAndStaysInAFieldThatFailsItsCheck) {
    signOnAs("ANNA");
    menu("Period", "Exception Log");
    type("31-02-2026\t");
    EXPECT_EQ(widget<QLabel>("hint").text().toStdString(), "Enter a valid date as dd-mm-yyyy.");
    // 30-02-2026 fails and the focus stays, so 28-02-2026 replaces it in the same field. Only then
    // does Tab move on, and 1.3.2026 lands in the second field, where it is rewritten as
    // 01-03-2026.
    type("30-02-2026\t28-02-2026\t1.3.2026\t");
    EXPECT_EQ(text("?DATE1"), "28-02-2026");
    EXPECT_EQ(text("?DATE2"), "01-03-2026");
}

// Dragged into the desktop's corner, where the line widens it and makes it taller, the form is drawn back onto it.
TEST_F(Program, AFormGrowsForTheLineOfAFailedCheckAndShrinksWhenItGoes) {
    signOnAs("ANNA");
    menu("Period", "Exception Log");
    QWidget& window = *front().parentWidget();
    const QRect desktop = window.parentWidget()->rect();
    // The bottom right of a QRect lies one pixel inside its edge, hence the added point. In a
    // desktop of 1280 by 780 it is (1279, 779), and a window of 400 by 300 moves to (880, 480),
    // flush with both edges.
    window.move(desktop.bottomRight() + QPoint(1, 1) - QPoint(window.width(), window.height()));
    const QSize opened = window.size();
    type("31-02-2026\t");
    ASSERT_TRUE(widget("hint").isVisible());
    EXPECT_GT(window.height(), opened.height());
    EXPECT_TRUE(desktop.contains(window.geometry()));
    type("28-02-2026\t");
    EXPECT_FALSE(widget("hint").isVisible());
    // The size must return to exactly what it was, or a form would creep larger with each failed
    // check.
    EXPECT_EQ(window.size(), opened);
}

// A double click on the selected row opens its form a step below the middle of the list, which waits beneath it,
// neither usable nor busy.
TEST_F(Program, AFormOpensOverItsListWhichWaitsBeneathIt) {
    database.execute("insert into FA_Department values ('LAB', 'Laboratory', 3, 'SALES')");
    signOnAs("ADMIN");
    menu("Register", "Departments");
    auto& rows = widget<QTableView>("?LIST");
    const QWidget& listWindow = *front().parentWidget();
    clickRow("LAB");
    QTest::mouseDClick(rows.viewport(), Qt::LeftButton, {}, rows.visualRect(rows.model()->index(0, 0)).center());
    settle();
    EXPECT_EQ(text("?FAD:DESCRIPTION"), "Laboratory");
    const QWidget& formWindow = *front().parentWidget();
    EXPECT_GT(formWindow.y(), listWindow.y());
    EXPECT_FALSE(rows.isEnabled());
    EXPECT_FALSE(listWindow.findChild<QWidget*>("busy")->isVisible());
    type("\x1b");
    EXPECT_TRUE(rows.isEnabled());
}

// The close box of a list beneath its form waits for the form; the form's own closes the form.
TEST_F(Program, TheCloseBoxClosesItsWindowOnlyWhenNoneIsOverIt) {
    signOnAs("ADMIN");
    menu("Register", "Departments");
    QWidget& listWindow = *front().parentWidget();
    const std::string list = title();
    press(Qt::Key_I, Qt::AltModifier);
    const std::string form = title();
    // The later comparisons tell the two windows apart by title alone, so they would prove nothing
    // if the titles were equal.
    ASSERT_NE(form, list);
    // Closing is only a request here: the list has a form over it, so the form must still be in
    // front after the events have run.
    listWindow.close();
    settle();
    EXPECT_EQ(title(), form);
    front().parentWidget()->close();
    settle();
    EXPECT_EQ(title(), list);
    listWindow.close();
    settle();
    EXPECT_EQ(program.desktop().activeView(), nullptr);
}

// Looks at the arrow before any click, on one list sorted by its first column and one sorted by
// its second, and then at how clicks on a header move and turn it.
TEST_F(Program, ListsShowTheArrowOnTheColumnTheyAreSortedByFromTheStart) {
    struct Case {
        QString menu, choice;
        int column;
    };
    signOnAs("ADMIN");
    for (const auto& [title, choice, column] :
         {Case{"Register", "Departments", 0}, Case{"Transactions", "Values of Extra Field 2", 1}}) {
        SCOPED_TRACE(choice.toStdString());
        menu(title, choice);
        const QHeaderView& header = *widget<QTableView>("?LIST").horizontalHeader();
        EXPECT_TRUE(header.isSortIndicatorShown());
        EXPECT_EQ(header.sortIndicatorSection(), column);
        EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
        type("\x1b");
    }

    menu("Register", "Departments");
    const QHeaderView& header = *widget<QTableView>("?LIST").horizontalHeader();
    // Departments starts out sorted by column 0, so the first click on column 1 moves the arrow
    // there ascending and the second turns it to descending.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        // Eight pixels into the section is clear of its border, where a press would take hold of
        // the column's width instead of sorting.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, {header.sectionViewportPosition(1) + 8, 8});
        settle();
        EXPECT_EQ(header.sortIndicatorSection(), 1);
        EXPECT_EQ(header.sortIndicatorOrder(), order);
    }
}

// The password carries an Enter of its own, so a second one arrives before the user can have read
// the refusal. It must neither dismiss the message nor try to sign on again.
TEST_F(Program, KeysTypedAheadAreNoAnswerToAMessage) {
    signOnAs("ANNA", "wrong\n");
    letWaitsPass();
    EXPECT_EQ(dismiss(), "The login or the password is wrong.");
    EXPECT_TRUE(program.desktop().activeView() == nullptr) << "the second Enter signs on with the blank password";
}

TEST_F(Program, QuittingAsksAboutUnsavedForms) {
    signOnAs("ANNA");
    menu("Register", "Departments");
    click("?INSERT");
    type("LAB");
    // Another window is opened after the form, so that quitting has to find unsaved changes in a
    // form that is not the latest window.
    menu("Help", "About Kestrova");
    menu("File", "Quit");
    EXPECT_EQ(dismiss(), "Discard the changes that you have made?");
    // Dismissing the question calls the quitting off, and what was typed must still be in the
    // form.
    EXPECT_EQ(text("?FAD:DEPTID"), "LAB");

    menu("File", "Quit");
    type("y");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !program.isVisible(); }));
}

TEST_F(Program, SwitchingWindowsTakesEveryKeyAlong) {
    signOnAs("ANNA");
    menu("Period", "Exception Log");
    menu("Help", "About Kestrova");
    // Goes back to the log window and types at once, without settling in between. The date must
    // arrive in the window switched to and not in the one left.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    type("1.3.2026\t");
    EXPECT_EQ(text("?DATE1"), "01-03-2026");
}

TEST_F(Program, StopBoxEndsTheProgramButNotForAStrayLetter) {
    signOnAs("ANNA");
    menu("Register", "Departments");
    // Starts the failing work on the desktop as the program would start its own, so the box
    // appears over a list that is already open.
    program.desktop().start([] { Stop("Broken"); });
    settle();
    // The letter begins the label of the only button clicked here, but a key typed for another
    // window must not end the program.
    type("e");
    ASSERT_EQ(title(), "Stop");
    click("?END PROGRAM");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !program.isVisible(); }));
}

// Asks for a file three times in one piece of work, and ends each dialog in another way. Enter
// takes the suggested file, Escape gives an empty answer, and so does quitting, which must release
// the waiting work instead of leaving it behind.
TEST_F(Program, FileDialogIsAnsweredCancelledOrClosedByQuitting) {
    const ScratchFolder folder;
    folder.write("deed.txt", "");
    const std::string file = folder.path / "deed.txt";
    std::vector<std::string> answers;
    signOnAs("ANNA");
    program.desktop().start([&] {
        while (answers.size() < 3)
            answers.push_back(Chain::current().chooseFile("All Files", "*.*", file));
    });
    settle();
    type("\n");
    settle();
    type("\x1b");
    settle();
    menu("File", "Quit");
    // The started work writes to answers by reference, so the test waits for the program to be
    // gone before it reads them.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !program.isVisible(); }));
    EXPECT_THAT(answers, ElementsAre(file, "", ""));
}

// Each jump to the end of the scroll bar fetches more rows and so moves the end further. After
// twenty turns the last of the 1,000 rows is reached, yet at most 300 are held, so earlier rows
// must have been let go on the way.
TEST_F(Program, ScrollingFetchesFurtherRows) {
    database.execute("insert into FA_Department (DeptID) select n from generate_series(1000, 1999) n");
    signOnAs("ANNA");
    menu("Register", "Departments");
    QScrollBar& bar = *widget<QTableView>("?LIST").verticalScrollBar();
    for (int turn = 0; turn < 20; ++turn) {
        bar.setValue(bar.maximum());
        settle();
    }
    EXPECT_EQ(column(0).back(), "1999");
    EXPECT_LE(column(0).size(), 300U);
}

// Brought into view when the program places the selection, and otherwise left where the user scrolled it.
TEST_F(Program, AListScrolledByHandStaysThereUntilTheSelectionIsPlaced) {
    database.execute("insert into FA_Department (DeptID) select n from generate_series(1000, 1999) n");
    signOnAs("ANNA");
    menu("Register", "Departments");
    const QTableView& list = widget<QTableView>("?LIST");
    QScrollBar& bar = *list.verticalScrollBar();
    // True only if the whole rectangle of the selected row lies within the viewport; a row cut off
    // at the edge does not count.
    const auto selectionInView = [&list] {
        const QModelIndexList selected = list.selectionModel()->selectedRows();
        return !selected.empty() && list.viewport()->rect().contains(list.visualRect(selected.front()));
    };
    press(Qt::Key_End);
    EXPECT_EQ(column(0).at(list.selectionModel()->selectedRows().front().row()), "1999");
    EXPECT_TRUE(selectionInView());

    bar.setValue(bar.maximum() / 2); // Far from either end, so that no rows are fetched.
    settle();
    const int scrolled = bar.value();
    // Without this the next check would be empty: a selection still in view would give the list no
    // reason to scroll.
    ASSERT_FALSE(selectionInView());
    press(Qt::Key_Tab);
    EXPECT_EQ(bar.value(), scrolled) << "the window was drawn again with the focus elsewhere";
}

/// The sample company, whose transaction types the forms offer.
struct SampleProgram : ProgramTest {};

// A field is as wide as the longest value it holds, with room for its frame, and a drop list for its arrow too.
TEST_F(SampleProgram, ShortFieldsShowTheirWholeValue) {
    signOnAs("ANNA");
    menu("Transactions", "Additions");
    click("?INSERT");
    choose("?FATRTYPE", "Purchase");
    choose("?CURRENCYID", "USD");
    const auto& currency = widget<QComboBox>("?CURRENCYID");
    // The style works out the part of the drop list left for text, without frame and arrow.
    // Comparing the whole width would pass even where the arrow covers the last letter.
    QStyleOptionComboBox option;
    option.initFrom(&currency);
    const QRect shown =
        currency.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &currency);
    EXPECT_GE(shown.width(), currency.fontMetrics().horizontalAdvance(currency.currentText()));
}

TEST_F(Program, ColumnsThatCannotBeDraggedShowTheirWholeText) {
    signOnAs("ADMIN");
    menu("Transactions", "Values of Extra Field 1");
    // The row is added with the list already open, and entering the locator makes the list fetch
    // it. W is among the widest letters, so 80 and 255 of them stand for the longest values.
    database.execute("insert into FAHeader1 values (repeat('W', 80), repeat('W', 255))");
    enter("?LOCATOR", "W");
    const QTableView& list = widget<QTableView>("?LIST");
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_GT(list.columnWidth(1), list.fontMetrics().horizontalAdvance(QString(80, 'W')));
    EXPECT_GT(list.columnWidth(2), list.fontMetrics().horizontalAdvance(QString(255, 'W')));
}

// The test holds an advisory lock that the run needs, which keeps the run waiting for as long as
// the checks take. Everything up to the unlock therefore happens in the middle of the run.
TEST_F(Program, LongRunShowsThatItIsBusyRunsOnceAndLeavesTheOtherWindowsAtHand) {
    database.execute("insert into FA_Department (DeptID) values ('LAB')");
    signOnAs("ADMIN");
    // Another writer has the books until the test lets go of them.
    database.execute("select pg_advisory_lock(7000, 0)");
    menu("Period", "Cancel Depreciation");
    QWidget& process = widget("?PROCESS");
    // Sends the bare click without settling, as the run cannot finish while the test holds the
    // lock.
    const auto pressProcess = [&process] {
        QTest::mouseClick(&process, Qt::LeftButton, {}, {8, process.height() / 2});
    };
    // Two presses come before the busy sign shows and a third after it. The single log entry
    // counted at the end proves that only one of them started a run.
    pressProcess();
    pressProcess();
    ASSERT_TRUE(QTest::qWaitFor([this] { return widget("busy").isVisible(); }));
    EXPECT_EQ(widget<QLabel>("?STRING3").text().toStdString(), "Processing... Please wait...");
    pressProcess();

    startFromMenu("Register", "Departments");
    // The new list must be filled, not merely open, while the run still waits, so its query cannot
    // be held up behind that of the run.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        const auto* view = program.desktop().activeView();
        const auto* list = view != nullptr ? view->findChild<QTableView*>("?LIST") : nullptr;
        return list != nullptr && list->model()->rowCount() == 1;
    }));

    database.execute("select pg_advisory_unlock(7000, 0)");
    settle();
    // The department list is in front, so Ctrl+Tab brings back the process window, whose closing
    // message is then answered.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dismiss(), "Process Done");
    EXPECT_THAT(column(0), ElementsAre("LAB"));
    EXPECT_EQ(database.value("select count(*) from KVExceptionLog where Submenu = 'Cancel Depreciation'"), "1");
}

/// The logo behind the windows is turned off, so that its window closes before it is ever shown.
struct WithoutTheLogo : ProgramTest {
    // The function passed on takes the place of the usual opening. It opens the same database and
    // then adds the setting, which must be there before the program reads it.
    WithoutTheLogo()
        : ProgramTest(Contents::Sample, [this] {
              openTestDatabase();
              database.execute("insert into KVConfig values ('KestrovaBackground', '0')");
          }) {}
};

TEST_F(WithoutTheLogo, TheDesktopStaysEmptyBehindTheWindows) {
    signOnAs("ANNA");
    menu("Register", "Departments");
    EXPECT_EQ(title(), "Department");
    // Looks for the logo's image under the viewport itself, since a window left open behind the
    // others would not show in the title.
    EXPECT_EQ(program.desktop().viewport()->findChild<QWidget*>("?IMAGE1"), nullptr);
}

struct EmptyDatabase : ProgramTest {
    EmptyDatabase() : ProgramTest(Contents::Nothing) {}
};

// Starts on a database without tables, so the program has to install itself before it can ask for
// the supervisor.
TEST_F(EmptyDatabase, IsInstalledAndAsksForItsFirstSupervisor) {
    EXPECT_EQ(title(), "First Supervisor");
    type("CHIEF\t");
    enter("?PASSWORD", "pass word");
    type("pass word\n");
    // The supervisor is stored at level 3, with the password kept only as an Argon2id hash.
    EXPECT_THAT(database.value("select passwordhash from sec.users where level = 3"),
                testing::StartsWith("$argon2id$"));
    EXPECT_EQ(database.value("select count(*) from KVEntity"), "0");

    // Signs on with a blank password first, which must be refused. The login stays filled in, so
    // that afterwards the password alone is typed.
    signOnAs("CHIEF");
    EXPECT_THAT(dismiss(), HasSubstr("password is wrong"));
    letWaitsPass();
    type("pass word\n");
    // The password is now right, but the new database holds no entity to work in, so the sign-on
    // ends with another message.
    EXPECT_THAT(dismiss(), HasSubstr("no entities"));
}

} // namespace
} // namespace kestrova::test
