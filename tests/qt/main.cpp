#include <QApplication>

#include <gtest/gtest.h>

/// Qt is not built with the thread sanitizer, which therefore misses its locks and misjudges what it does inside.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Gui.so\ncalled_from_lib:libQt6Widgets.so";
}

int main(int count, char** words) {
    testing::InitGoogleTest(&count, words);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(count, words);
    QApplication::setStyle("Fusion");
    return RUN_ALL_TESTS();
}
