/*
 * Runs the Google tests inside one Qt application that draws without a display.
 */
#include <QApplication>

#include <gtest/gtest.h>

int main(int count, char** words) {
    testing::InitGoogleTest(&count, words);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(count, words);
    QApplication::setStyle("Fusion");
    return RUN_ALL_TESTS();
}
