// Dialogs and message boxes over a zoomed window are drawn at its zoom:
// fonts, controls, size and place grow; a dialog over a 1× window, or with
// no zoomed window under it, stays as it was made.
#include "platform/DialogZoom.h"
#include "ScreensFixture.h"
#include "app/GameApp.h"
#include "dialogs/FrameDialog.h"
#include "dialogs/NewGameDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/RecordsDialog.h"
#include "dialogs/SolveChart.h"
#include "dialogs/StatisticsDialog.h"
#include "session/StoredRecords.h"
#include "platform/CentredMessageBox.h"
#include "play/Records.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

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
}

// The records at 2×, with a long name among them: on the screen, nothing
// scrolls sideways, every time and date is whole, a row is as tall as its
// text, and Ctrl+End goes to the last row with the level names in view.
TEST_F(DialogZoomTest, TheRecordsAtTwiceTheSizeShowEveryColumnWhole) {
    StoredRecords stored(settings());
    for (int level = 0; level < 24; level += 3)
        stored.submit(Records::levelKey(level), 3600 + level, 100 + level, 20261201 + level);
    stored.submit("Picture-0123456789abcdef-s2-z3", 80, 20, 20261215);
    RecordsDialog atOne(settings(), app_->window());
    const int rowHeightAtOne = atOne.table()->verticalHeader()->defaultSectionSize();
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(app_->setZoom(zoom));
        RecordsDialog records(settings(), app_->window());
        records.show();
        QApplication::setActiveWindow(&records);
        QCoreApplication::processEvents();
        QTableWidget* table = records.table();
        const QRect area = records.screen()->availableGeometry();
        EXPECT_LE(records.width(), area.width());
        EXPECT_LE(records.height(), area.height());
        EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), zoom * rowHeightAtOne);
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics cells(table->font());
        const QFontMetrics headers(table->horizontalHeader()->font());
        for (int column = 1; column < table->columnCount(); ++column) {
            EXPECT_LE(headers.horizontalAdvance(table->horizontalHeaderItem(column)->text()),
                      table->columnWidth(column))
                << column;
            for (int row = 0; row < table->rowCount(); ++row)
                EXPECT_LE(cells.horizontalAdvance(table->item(row, column)->text()),
                          table->columnWidth(column))
                    << row << ", " << column;
        }
        // The level's names take the width the others leave, and no more.
        EXPECT_EQ(table->horizontalHeader()->length(), table->viewport()->width());
        table->setFocus();
        QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(table->currentRow(), table->rowCount() - 1);
        EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(table->columnViewportPosition(0), 0);
        EXPECT_TRUE(table->viewport()->rect().contains(
            table->visualItemRect(table->item(table->rowCount() - 1, 0))));
        if (zoom == 2)
            keepShot(records, "records-2x.png");
    }
}

// A dialog or a box opened from a dialog over the zoomed window (the framing
// of a picture, the file dialog, a picture refused, the question before one is
// removed, the statistics over the records) is at the window's zoom too.
TEST_F(DialogZoomTest, DialogsOpenedFromADialogFollowTheZoom) {
    QImage wide(600, 300, QImage::Format_RGB32);
    wide.fill(qRgb(90, 140, 60));
    using Make =
        std::function<std::unique_ptr<QWidget>(QWidget & newGame, RecordsDialog & records)>;
    const auto box = [](const char* text, QMessageBox::Icon icon, QMessageBox::StandardButtons b) {
        return [=](QWidget& owner, RecordsDialog&) -> std::unique_ptr<QWidget> {
            return std::make_unique<QMessageBox>(icon, "Your picture", text, b, &owner);
        };
    };
    const struct {
        const char* what;
        Make make;
    } cases[] = {
        {"framing",
         [&](QWidget& owner, RecordsDialog&) -> std::unique_ptr<QWidget> {
             return std::make_unique<FrameDialog>(wide, "tall.png", &owner);
         }},
        {"file dialog",
         [](QWidget& owner, RecordsDialog&) -> std::unique_ptr<QWidget> {
             return std::make_unique<QFileDialog>(&owner, "Your picture");
         }},
        {"refusal", box("This file is no picture.", QMessageBox::Warning, QMessageBox::Ok)},
        {"removal", box("Remove “tall.png” from your pictures?", QMessageBox::Question,
                        QMessageBox::Yes | QMessageBox::No)},
        {"statistics",
         [this](QWidget&, RecordsDialog& records) -> std::unique_ptr<QWidget> {
             return std::make_unique<StatisticsDialog>(settings(), "Level01", &records);
         }},
    };
    const auto fontOf = [](const QWidget& w) { return QFontInfo(w.font()).pixelSize(); };
    std::vector<int> fontsAtOne;
    for (int zoom : {1, 2}) {
        ASSERT_TRUE(app_->setZoom(zoom));
        NewGameDialog newGame(app_->window());
        newGame.show();
        RecordsDialog records(settings(), app_->window());
        records.show();
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].what);
            const std::unique_ptr<QWidget> dialog = cases[i].make(newGame, records);
            dialog->show();
            EXPECT_EQ(DialogZoom::zoomOf(dialog.get()), zoom);
            if (zoom == 1)
                fontsAtOne.push_back(fontOf(*dialog));
            else
                EXPECT_EQ(fontOf(*dialog), 2 * fontsAtOne[i]);
            // Over its owner: on the screen, and its middle within the owner.
            const QWidget& owner =
                i + 1 == std::size(cases) ? static_cast<QWidget&>(records) : newGame;
            EXPECT_TRUE(owner.frameGeometry().contains(dialog->frameGeometry().center()) ||
                        !dialog->screen()->availableGeometry().contains(owner.frameGeometry()))
                << dialog->pos().x() << "," << dialog->pos().y();
            // The chart is drawn at the zoom, not at 1× in a corner.
            if (const auto* statistics = dynamic_cast<StatisticsDialog*>(dialog.get())) {
                EXPECT_GE(statistics->chart()->width(), 560 * zoom);
            }
            if (zoom == 2)
                keepShot(*dialog, (std::string(cases[i].what) + "-2x.png").c_str());
        }
        // The reason a typed code is refused, in red under the box, as large as the rest.
        newGame.control<QLineEdit>(NewGameDialog::kCodeEdit)->setText("1K7Q-M2XD");
        QTest::mouseClick(newGame.control(1), Qt::LeftButton);
        auto* error = newGame.control<QLabel>(NewGameDialog::kCodeError);
        ASSERT_FALSE(error->text().isEmpty());
        if (zoom == 1)
            fontsAtOne.push_back(fontOf(*error));
        else
            EXPECT_EQ(fontOf(*error), 2 * fontsAtOne.back());
        if (zoom == 2)
            keepShot(newGame, "code-refused-2x.png");
    }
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
