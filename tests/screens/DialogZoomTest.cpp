// Dialogs and message boxes over a zoomed window are drawn at its zoom:
// fonts, controls, size and place grow; a dialog over a 1× window, or with
// no zoomed window under it, stays as it was made.
#include "platform/DialogZoom.h"
#include "ScreensFixture.h"
#include "app/GameApp.h"
#include "game/OptionsDialog.h"
#include "platform/CentredMessageBox.h"
#include "screens/NewGameDialog.h"
#include "screens/RecordsDialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

namespace {
// ZELVO_SHOTS=folder keeps the pictures of the zoomed dialogs for looking at.
void keepShot(QWidget& dialog, const char* name) {
    const QString folder = qEnvironmentVariable("ZELVO_SHOTS");
    if (!folder.isEmpty())
        dialog.grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
}
} // namespace

class DialogZoomTest : public ScreensTest {
  protected:
    QPoint offsetFromCentre(const QWidget& dialog) {
        QWidget* window = app_->window();
        return dialog.pos() - window->mapToGlobal(window->rect().center());
    }
};

TEST_F(DialogZoomTest, TemplateDialogsGrowWithTheWindow) {
    OptionsDialog atOne(settings(), app_->window());
    atOne.show();
    const QSize sizeAtOne = atOne.size();
    const QPoint offsetAtOne = offsetFromCentre(atOne); // not moved onto the screen at 1×
    const int fontAtOne = atOne.font().pixelSize();
    const QRect okAtOne = atOne.control(1)->geometry();
    const int indicatorAtOne = atOne.style()->pixelMetric(
        QStyle::PM_IndicatorWidth, nullptr, atOne.checkBox(OptionsDialog::kMarkColours));
    atOne.hide();

    for (int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(app_->setZoom(zoom));
        OptionsDialog dialog(settings(), app_->window());
        dialog.show();
        EXPECT_EQ(DialogZoom::zoomOf(&dialog), zoom);
        EXPECT_EQ(dialog.size(), sizeAtOne * zoom);
        EXPECT_EQ(dialog.font().pixelSize(), fontAtOne * zoom);
        EXPECT_EQ(dialog.checkBox(OptionsDialog::kMarkColours)->font().pixelSize(),
                  fontAtOne * zoom);
        EXPECT_EQ(dialog.control(1)->geometry(),
                  QRect(okAtOne.topLeft() * zoom, okAtOne.size() * zoom));
        EXPECT_EQ(dialog.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr,
                                              dialog.checkBox(OptionsDialog::kMarkColours)),
                  indicatorAtOne * zoom);
        // On the screen as far as it fits there (the offscreen screen is small).
        const QRect area = dialog.screen()->availableGeometry();
        EXPECT_EQ(dialog.pos(),
                  DialogZoom::placed(app_->window()->mapToGlobal(QPoint(0, 0)) +
                                         app_->window()->rect().center() + offsetAtOne,
                                     dialog.size(),
                                     app_->window()->mapToGlobal(app_->window()->rect().center()),
                                     zoom, area));
        // Its list's drop-down belongs to it.
        QComboBox* sizes = dialog.windowSizeList();
        EXPECT_EQ(DialogZoom::zoomOf(sizes->view()), zoom);
        if (zoom == 2)
            keepShot(dialog, "options-2x.png");
    }
    // Nothing else is measured larger: the main window's own widgets stay.
    EXPECT_EQ(
        app_->window()->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, app_->window()),
        indicatorAtOne);
}

TEST_F(DialogZoomTest, ADialogWithALayoutAndAMessageBoxGrow) {
    NewGameDialog newGameAtOne(app_->window());
    newGameAtOne.show();
    const QSize newGameAtOneSize = newGameAtOne.size();
    newGameAtOne.hide();
    CentredMessageBox boxAtOne(app_->window());
    boxAtOne.setText("Are you sure you want to quit zelvo?");
    boxAtOne.setIcon(QMessageBox::Question);
    boxAtOne.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    boxAtOne.show();
    const QSize boxAtOneSize = boxAtOne.size();
    const int boxFontAtOne = QFontInfo(boxAtOne.font()).pixelSize();
    boxAtOne.hide();

    ASSERT_TRUE(app_->setZoom(2));
    NewGameDialog newGame(app_->window());
    newGame.show();
    EXPECT_EQ(newGame.size(), newGameAtOneSize * 2);
    CentredMessageBox box(app_->window());
    box.setText("Are you sure you want to quit zelvo?");
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.show();
    EXPECT_EQ(QFontInfo(box.font()).pixelSize(), boxFontAtOne * 2);
    // Qt keeps a box's text to half the screen's width: it grows in height.
    EXPECT_GE(box.width(), std::min(boxAtOneSize.width() * 3 / 2,
                                    box.screen()->availableGeometry().width() / 2));
    EXPECT_GT(box.height(), boxAtOneSize.height() * 3 / 2);
    // Its picture at the larger size too.
    EXPECT_GE(box.iconPixmap().width(), 2 * boxAtOne.iconPixmap().width());
    // Still over the window's centre.
    const QPoint centre = app_->window()->mapToGlobal(app_->window()->rect().center());
    EXPECT_LE((box.geometry().center() - centre).manhattanLength(), 4);
    keepShot(box, "question-2x.png");

    RecordsDialog records(settings(), app_->window());
    auto* table = records.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    const int firstColumn = table->horizontalHeader()->sectionSize(0);
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    const QSize recordsAtOne = records.size();
    records.show();
    EXPECT_GT(records.width(), recordsAtOne.width());
    EXPECT_GT(records.height(), recordsAtOne.height());
    // Its columns, sized to their texts at 1×, hold them at 2× too.
    EXPECT_EQ(table->horizontalHeader()->sectionSize(0), 2 * firstColumn);
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 2 * rowHeight);
    EXPECT_LE(QFontMetrics(table->font()).horizontalAdvance(table->item(0, 0)->text()),
              table->horizontalHeader()->sectionSize(0));
}

// As far from the window's centre as at 1×, times the zoom, unless that is
// off the screen.
TEST(DialogZoomPlace, FollowsTheCentreAndStaysOnTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const QPoint centre(960, 540);
    struct Case {
        QPoint at;
        QSize size;
        int zoom;
        QPoint expected;
    };
    const Case cases[] = {
        {{800, 440}, {300, 200}, 1, {800, 440}},
        {{800, 440}, {600, 400}, 2, {640, 340}},
        {{800, 440}, {900, 600}, 3, {480, 240}},
        {{100, 100}, {600, 400}, 2, {0, 0}},       // past the top left
        {{1700, 900}, {600, 400}, 2, {1320, 680}}, // past the bottom right
        {{800, 440}, {2000, 1200}, 2, {0, 0}},     // larger than the screen: its top left shows
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogZoom::placed(c.at, c.size, centre, c.zoom, screen), c.expected)
            << c.at.x() << "," << c.at.y() << " at " << c.zoom;
}

TEST_F(DialogZoomTest, NoZoomedWindowNoChange) {
    OptionsDialog dialog(settings(), app_->window());
    const QSize size = dialog.size();
    dialog.show();
    EXPECT_EQ(dialog.size(), size);
    EXPECT_EQ(DialogZoom::zoomOf(&dialog), 1);
    QMessageBox loose; // no owner, and the window under it is at 1×
    loose.setText("text");
    loose.show();
    EXPECT_EQ(DialogZoom::zoomOf(&loose), 1);
}
