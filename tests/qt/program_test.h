#pragma once

#include "host/main_window.h"
#include "support/window_test.h"

namespace kestrova::test {

/// The whole program with its real widgets, worked by keyboard and mouse. Each step returns when the program has
/// settled, and widgets are named by their use-names in the window that is in front.
class ProgramTest : public testing::Test {
protected:
    explicit ProgramTest(Contents contents = Contents::Sample);
    /// With a database of the fixture's own, which `openDatabase` makes the program's behind the splash.
    ProgramTest(Contents contents, std::function<void()> openDatabase);

    /// What the program does with the test's database as it starts.
    void openTestDatabase();
    /// As if the wait after a wrong password were over.
    void letWaitsPass();

    /// A login in the desks' role, named after the test's database so that tests run at once keep apart.
    std::string desk();
    void createDesk();
    /// The test's database, signed on to as that login.
    std::string asDesk();
    /// For a fixture's destructor: drops the login, or leaves it to go with the server.
    void dropDesk() noexcept;

    void signOnAs(const std::string& login, const std::string& password = {});
    /// By the texts of the menu and of its choice, without their '&'.
    void menu(const QString& title, const QString& choice);
    /// The same without waiting for any window to settle, as while another is busy.
    void startFromMenu(const QString& title, const QString& choice);
    /// All at once, faster than any window can follow. \t is Tab, \n is Enter and \x1b is Escape.
    void type(const QString& keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void click(const QString& name);
    /// Clicks into an entry, on whichever tab, types over its text and leaves it.
    void enter(const QString& name, const QString& text);
    /// Opens a drop list and clicks the entry that begins with the text.
    void choose(const QString& name, const QString& text);
    void clickRow(const QString& cell, const QString& list = "?LIST");
    /// Reads the message box and presses Enter.
    std::string dismiss();
    void settle();

    template <class Widget = QWidget>
    Widget& widget(const QString& name) const {
        auto* found = front().findChild<Widget*>(name);
        if (found == nullptr)
            throw std::runtime_error(describeFront() + " has no " + name.toStdString());
        return *found;
    }
    qt::WindowView& front() const;
    std::string title() const { return front().windowTitle().toStdString(); }
    std::string text(const QString& entry) const;
    /// The cells of one column, as the list draws them.
    std::vector<std::string> column(int number, const QString& list = "?LIST") const;

    TestDatabase database;
    host::MainWindow program;

private:
    QWidget& reach(const QString& name);
    void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    std::string describeFront() const;
};

} // namespace kestrova::test
