// Runs every GoogleTest case inside one QApplication on whatever platform
// QT_QPA_PLATFORM names (offscreen under ctest), in English whatever the
// system's language: the tests read the English texts and numbers.
#include "app/Translations.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const Translations english(QStringLiteral("en"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
