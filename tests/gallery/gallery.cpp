// Renders the window of every procedure, and each of its tabs, filled from the sample company.
#include "qt/sub_window.h"
#include "qt/window_view.h"
#include "support/scenes.h"
#include "support/window_test.h"

#include <QApplication>
#include <QRegularExpression>

namespace kestrova::test {
namespace {

// Draws one frame in a desktop of its own and saves the picture. Events are processed twice: once
// so that the new window is laid out and shown, and again after the frame has been shown and the
// focus placed, so that the grab holds the result of both.
void render(const Frame& frame, const std::string& file) {
    QMdiArea desktop;
    desktop.resize(1280, 780);
    desktop.show();
    auto* view = new qt::WindowView(frame, [](const Input&) {});
    auto* window = new qt::SubWindow(desktop, view, nullptr, [] {});
    QApplication::processEvents();
    view->showFrame(frame);
    view->takeFocus();
    QApplication::processEvents();
    window->grab().save(QString::fromStdString(file));
}

// Takes one picture on opening and one for each further tab. A scene with three usable tabs gives
// NAME.png, NAME-2.png and NAME-3.png: the first tab is counted but not turned to, as the opening
// picture stands for it.
void renderTabs(const Scene& scene, const std::string& folder) {
    User user;
    user.open(scene.open, scene.requests.front());
    render(user.frame(), fmt::format("{}/{}.png", folder, scene.name));
    int number = 0;
    // The loop walks a copy, because turning to a tab may change the frame whose controls are
    // being read.
    for (const ControlState& control : std::vector(user.frame().controls)) {
        if (control.kind == ControlKind::Tab && control.visible && control.enabled && ++number > 1) {
            user.turnTo(control.name);
            render(user.frame(), fmt::format("{}/{}-{}.png", folder, scene.name, number));
        }
    }
}

} // namespace
} // namespace kestrova::test

/// gallery FOLDER PATTERN
int main(int count, char** words) {
    using namespace kestrova::test;
    const QApplication application(count, words);
    QApplication::setStyle("Fusion");
    // Read from Qt, which has by now taken out options of its own such as -platform, so FOLDER is
    // at 1 and PATTERN at 2. Without a PATTERN, value(2) is an empty expression, which matches
    // every scene.
    const QStringList arguments = QApplication::arguments();

    TestDatabase database(Contents::Sample);
    // The extra rows go in before the program is pointed at the database and ADMIN signs on, so
    // that the windows find them when they open.
    database.execute(SceneRows);
    RUZOL_INIT(nullptr, nullptr);
    UseDatabase(database.target());
    signOn("ADMIN");
    for (const Scene& scene : scenes())
        if (QRegularExpression(arguments.value(2)).match(QString::fromStdString(scene.name)).hasMatch())
            renderTabs(scene, arguments.value(1).toStdString());
}
