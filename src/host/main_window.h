#pragma once

#include "qt/desktop.h"

#include <QMainWindow>

#include <map>

namespace kestrova::host {

/// The menu, the toolbar and the status line around the desktop. It begins with the splash and the sign-on.
class MainWindow : public QMainWindow {
public:
    /// `openDatabase` runs behind the splash, on another thread. What it throws is shown, and ends the program.
    explicit MainWindow(std::function<void()> openDatabase);
    ~MainWindow() override;

    qt::Desktop& desktop() const { return *desktop_; }
    bool failedToStart() const { return !opened_; }

private:
    void addMenus();
    void addToolbar();
    void startUp(std::function<void()> openDatabase);
    void askForSignOn();
    /// On the procedure's own thread, as it ends: the period may have been closed or reopened.
    void readPeriodState();
    void showContext();
    void showState();
    void closeEvent(QCloseEvent* event) override;
    void end();

    qt::Desktop* desktop_;
    QLabel* context_;
    QAction* signOn_ = nullptr;
    std::vector<QAction*> choices_;
    std::map<runtime::Command, QAction*> tools_;
    std::atomic<bool> opened_ = false;
    std::atomic<bool> periodClosed_ = false;
    bool signedOn_ = false;
    bool ended_ = false;
};

} // namespace kestrova::host
