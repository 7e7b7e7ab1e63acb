#include "dialogs/RecordsDialog.h"

#include "app/PanelText.h"
#include "app/PictureLibrary.h"
#include "dialogs/LevelNames.h"
#include "dialogs/StatisticsDialog.h"
#include "play/DayPuzzle.h"
#include "play/LevelTable.h"
#include "play/RecordKey.h"
#include "play/Records.h"
#include "store/Settings.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr int kThumbnail = 32;

QString dateText(int yyyymmdd) {
    if (yyyymmdd <= 0)
        return QString::fromUtf8(RecordsDialog::kNone);
    const QDate date(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    if (!date.isValid()) // a hand-made record: shown as it is stored
        return QString::asprintf("%04d-%02d-%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100,
                                 yyyymmdd % 100);
    return QLocale().toString(date, RecordsDialog::dateFormat());
}

struct Row {
    QString level;
    std::string key;
    QIcon icon{}; // a picture of the player's own, small
};

// The records of the player's own pictures, one row per picture, shape and
// size: with the picture as a small icon while it is kept, and its file's name.
void addOwnPictureRows(const Records& records, const LevelNames& names,
                       const PictureLibrary& library, std::vector<Row>& rows) {
    std::set<std::string> keys;
    for (const auto& [name, value] : records.held())
        if (name.find('/') != std::string::npos)
            keys.insert(name.substr(0, name.find('/')));
    for (const std::string& key : keys) {
        const auto parts = RecordKey::read(key);
        if (!parts || parts->kind != RecordKey::Kind::Picture ||
            (!records.bestTime(key) && !records.fewestMoves(key)))
            continue;
        const QImage picture = library.load(QString::fromStdString(parts->pictureId));
        rows.push_back({names.of(*parts), key,
                        picture.isNull() ? QIcon()
                                         : QIcon(QPixmap::fromImage(picture.scaled(
                                               kThumbnail, kThumbnail, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation)))});
    }
}

std::vector<Row> rowsWithRecords(const Records& records) {
    const PictureLibrary library;
    const LevelNames names(library);
    std::vector<Row> rows;
    const auto addRow = [&](const RecordKey& key) { rows.push_back({names.of(key), key.text()}); };
    for (int i = 0; i < kLevelCount; ++i)
        addRow(RecordKey::ofTableLevel(i));
    addRow(RecordKey::ofDayPuzzle());
    for (int shape = 0; shape < LevelSpec::kShapeCount; ++shape) {
        for (int background = 0; background < LevelSpec::kOurBackgroundCount; ++background) {
            for (int size = 0; size < LevelSpec::kTileSizeCount; ++size) {
                const RecordKey key = RecordKey::ofCustom({shape, size, background});
                if (records.bestTime(key.text()) || records.fewestMoves(key.text()))
                    addRow(key);
            }
        }
    }
    addOwnPictureRows(records, names, library, rows);
    return rows;
}

} // namespace

RecordsDialog::RecordsDialog(Settings& settings, QWidget* owner)
    : QDialog(owner), settings_(settings) {
    //: The window's title; "zelvo" is the game's name.
    setWindowTitle(tr("zelvo records"));
    auto* layout = new QVBoxLayout(this); // owned by the dialog
    table_ = new QTableWidget(this);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* statistics =
        buttons->addButton(tr("&Statistics\u2026"), QDialogButtonBox::ActionRole);
    // Return anywhere shows the chosen row's statistics; Escape closes.
    statistics->setDefault(true);
    connect(statistics, &QPushButton::clicked, this, &RecordsDialog::showStatistics);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &RecordsDialog::showStatistics);
    layout->addWidget(buttons);
    fill(settings);
    resize(std::max(kLeastWidth, wholeTableWidth()), 430);
    if (owner) // over the middle of the game, as the other dialogs stand
        move(owner->mapToGlobal(owner->rect().center()) - QPoint(width() / 2, height() / 2));
}

// The locale's short date with the year in full: 5/1/2025, 01.05.2025.
QString RecordsDialog::dateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

void RecordsDialog::fill(Settings& settings) {
    const Records records(settings.records());
    const std::vector<Row> rows = rowsWithRecords(records);
    table_->setColumnCount(5);
    //: "Set on" heads the column of the dates the records were set.
    table_->setHorizontalHeaderLabels(
        {tr("Level"), tr("Best time"), tr("Set on"), tr("Fewest moves"), tr("Set on")});
    table_->setRowCount(int(rows.size()));
    for (const Row& row : rows)
        rowKeys_.push_back(row.key);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setAlternatingRowColors(true);
    table_->setIconSize(QSize(kThumbnail, kThumbnail));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QString none = QString::fromUtf8(kNone);
    for (int r = 0; r < int(rows.size()); ++r) {
        const auto time = records.bestTime(rows[size_t(r)].key);
        const auto moves = records.fewestMoves(rows[size_t(r)].key);
        const QString cells[5] = {
            rows[size_t(r)].level,
            time ? QString::fromStdString(PanelText::clock(time->value)) : none,
            time ? dateText(time->date) : none,
            moves ? QLocale().toString(moves->value) : none,
            moves ? dateText(moves->date) : none,
        };
        for (int c = 0; c < 5; ++c)
            table_->setItem(r, c, new QTableWidgetItem(cells[c])); // owned by the table
        table_->item(r, 0)->setToolTip(cells[0]); // whole, where the column shortens it
        if (!rows[size_t(r)].icon.isNull()) {
            table_->item(r, 0)->setIcon(rows[size_t(r)].icon);
            table_->setRowHeight(r, kThumbnail + 4);
        }
    }
    // The times and dates always whole; the level's name takes the width left,
    // shortened in the middle where the dialog is narrower than the table, so
    // that nothing scrolls sideways (nor Ctrl+End takes the names out of view).
    QHeaderView* header = table_->horizontalHeader();
    table_->resizeColumnsToContents();
    naturalWidth_ = header->length();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Wide enough for every column at the width of its longest text, with room
// for the scroll bar; never wider than the screen.
int RecordsDialog::wholeTableWidth() const {
    const QMargins margins = layout()->contentsMargins();
    const int wanted = naturalWidth_ + 2 * table_->frameWidth() +
                       table_->verticalScrollBar()->sizeHint().width() + margins.left() +
                       margins.right();
    const QScreen* screen = this->screen();
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

void RecordsDialog::showStatistics() {
    const int row = std::clamp(table_->currentRow(), 0, std::max(0, int(rowKeys_.size()) - 1));
    const std::string key = rowKeys_.empty() ? std::string() : rowKeys_[size_t(row)];
    auto* dialog = new StatisticsDialog(settings_, key, this); // deletes itself when closed
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
