// The window icon is read without Qt's image plugins; it must come out as
// Qt's own icon reader gives it: the same sizes in the same order, the same
// pixels at each.
#include "platform/Resources.h"

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int kWindowIcon = 107;

TEST(WindowIcon, MatchesQtsIconReaderSizeForSize) {
    const QIcon ours = Resources::icon(kWindowIcon);
    const QIcon qts(Resources::path("ICON", kWindowIcon));
    ASSERT_FALSE(qts.isNull());
    ASSERT_EQ(ours.availableSizes(), qts.availableSizes());
    for (const QSize& size : qts.availableSizes()) {
        const QImage mine = ours.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage theirs = qts.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(mine.size(), size);
        EXPECT_TRUE(mine == theirs) << size.width();
    }
}

TEST(WindowIcon, MissingGroupGivesNoIcon) {
    EXPECT_TRUE(Resources::icon(99999).isNull());
}

} // namespace
