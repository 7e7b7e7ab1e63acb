// The level's name on the status panel, in every language: shrunk where a
// language's name is long, never past the panel's box.
#include "app/LanguageChoice.h"
#include "game/StatusPanel.h"
#include "play/LevelTable.h"
#include "support/LanguageScope.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <span>
#include <string_view>

namespace {

void expectNamesFit(std::span<const LevelEntry> table, bool english) {
    for (const LevelEntry& entry : table) {
        if (!entry.name)
            break;
        const QString shown = StatusPanel::nameShown(entry.name);
        const QFont font = StatusPanel::nameFont(shown);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), StatusPanel::kNameWidth)
            << shown.toStdString() << " at " << font.pixelSize() << " px";
        // The English names, the screen's own, keep the panel's size.
        if (english) {
            EXPECT_EQ(font.pixelSize(), 13) << shown.toStdString();
        }
    }
}

TEST(StatusPanelName, EveryLevelsNameFitsItsBoxInEveryLanguage) {
    for (const LanguageChoice::Language& language : LanguageChoice::languages()) {
        SCOPED_TRACE(language.code);
        const LanguageScope scope(QString::fromLatin1(language.code));
        ASSERT_TRUE(scope.loaded());
        const bool english = std::string_view(language.code) == "en";
        expectNamesFit(levelTable, english);
        expectNamesFit(customTable, english);
    }
}

} // namespace
