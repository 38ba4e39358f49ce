// Entry point of the tests that need a QApplication: headless, C locale, the layout's fonts as
// the program has them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <clocale>

#include "fonts/layout_fonts.h"

int main(int argc, char* argv[]) {
    // The binary may be run by hand without the test environment, so pin the platform here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    caloriva::InstallFontSubstitutions();
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
