/*
 * Lists best times and fewest moves in a table and opens the statistics of a chosen row.
 * rowsWithRecords builds the rows with their record keys, fill puts them into the table and saves
 * the keys in rowKeys_ in the same order, and showStatistics turns the current row back into a key
 * through that list. Sorting or inserting table rows without changing rowKeys_ would open the
 * wrong statistics.
 */
#include "screens/RecordsDialog.h"

#include "game/PictureLibrary.h"
#include "game/PuzzleView.h"
#include "play/DayPuzzle.h"
#include "play/LevelTable.h"
#include "play/Records.h"
#include "screens/CustomChoiceNames.h"
#include "screens/StatisticsDialog.h"
#include "store/Settings.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

namespace {

constexpr int kThumbnail = 32;
constexpr int kLongestName = 24;

// Splits the number by decimal places: the last two digits are the day, the two before them the
// month, the rest the year. Zero and negative values show as kNone.
QString dateText(int yyyymmdd) {
    if (yyyymmdd <= 0)
        return QString::fromUtf8(RecordsDialog::kNone);
    return QString::asprintf("%04d-%02d-%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100,
                             yyyymmdd % 100);
}

struct Row {
    QString level;
    std::string key;
    QIcon icon{}; // a picture of the player's own, small
};

// The records of the player's own pictures, one row per picture, shape and
// size, named "Picture-<id>-s<shape>-z<size>": with the picture as a small
// icon while it is kept, and its file's name.
void addOwnPictureRows(const Records& records, std::vector<Row>& rows) {
    // Held names carry a part after the slash, so one key can occur more than once; the set folds
    // these into one row and fixes the order.
    std::set<std::string> keys;
    for (const auto& [name, value] : records.held())
        if (name.rfind("Picture-", 0) == 0 && name.find('/') != std::string::npos)
            keys.insert(name.substr(0, name.find('/')));
    const PictureLibrary library;
    for (const std::string& key : keys) {
        char id[17] = {};
        int shape = -1;
        int size = -1;
        // sscanf alone is too lenient: it ignores text after the size and reads -s01 as shape 1.
        // Building the key again from the parsed parts and comparing rejects such names. The
        // limits on shape and size matter too, as both index the name tables below. The 16 in the
        // format leaves the last of the 17 bytes for the terminator.
        if (std::sscanf(key.c_str(), "Picture-%16[0-9a-f]-s%d-z%d", id, &shape, &size) != 3 ||
            shape < 0 || shape > 2 || size < 0 || size > 3 ||
            Records::pictureKey({"--", "", shape, size, 0, 0}, id) != key ||
            (!records.bestTime(key) && !records.fewestMoves(key)))
            continue;
        const QString pictureId = QString::fromLatin1(id);
        QString name = library.nameOf(pictureId);
        // 24 characters remain: 11 from the start, the ellipsis, and 12 from the end, where the
        // file extension is.
        if (name.size() > kLongestName) // a camera's long file name, shortened in the middle
            name = name.left(kLongestName / 2 - 1) + QChar(0x2026) + name.right(kLongestName / 2);
        const QImage picture = library.load(pictureId);
        // All three values go into one arg call, so a file name that contains %2 is not filled in
        // again. Without a name the id stands in.
        rows.push_back({QStringLiteral("Your picture: %1, %2, %3")
                            .arg(name.isEmpty() ? pictureId : name, kShapeNames[size_t(shape)],
                                 kTileSizeNames[size_t(size)]),
                        key,
                        picture.isNull() ? QIcon()
                                         : QIcon(QPixmap::fromImage(picture.scaled(
                                               kThumbnail, kThumbnail, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation)))});
    }
}

// Levels and the puzzle of the day are listed even without a record; of the 3 * 9 * 4 = 108 custom
// choices only those with a time or a move count appear.
std::vector<Row> rowsWithRecords(const Records& records) {
    std::vector<Row> rows;
    for (int i = 0; i < kLevelCount; ++i)
        rows.push_back({QString::fromLatin1(levelTable[size_t(i)].label) + "  " +
                            QString::fromLatin1(levelTable[size_t(i)].name),
                        Records::levelKey(i)});
    rows.push_back({QStringLiteral("Puzzle of the day"), DayPuzzle::kRecordsKey});
    for (int shape = 0; shape < 3; ++shape) {
        for (int background = 0; background < 9; ++background) {
            for (int size = 0; size < 4; ++size) {
                const LevelEntry entry{"--", "Custom Level", shape, size, background, 0};
                const std::string key = Records::customKey(entry);
                if (!records.bestTime(key) && !records.fewestMoves(key))
                    continue;
                rows.push_back(
                    {QStringLiteral("Custom: %1, %2, %3")
                         .arg(kShapeNames[size_t(shape)], kBackgroundNames[size_t(background)],
                              kTileSizeNames[size_t(size)]),
                     key});
            }
        }
    }
    addOwnPictureRows(records, rows);
    return rows;
}

} // namespace

RecordsDialog::RecordsDialog(Settings& settings, QWidget* owner)
    : QDialog(owner), settings_(settings) {
    setWindowTitle(QStringLiteral("zelvo records"));
    auto* layout = new QVBoxLayout(this); // owned by the dialog
    table_ = new QTableWidget(this);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* statistics =
        buttons->addButton(QStringLiteral("&Statistics\u2026"), QDialogButtonBox::ActionRole);
    // Return anywhere shows the chosen row's statistics; Escape closes.
    statistics->setDefault(true);
    connect(statistics, &QPushButton::clicked, this, &RecordsDialog::showStatistics);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &RecordsDialog::showStatistics);
    layout->addWidget(buttons);
    // fill sets the column widths that wholeTableWidth reads, and the move below needs the final
    // size, so these steps keep their order.
    fill(settings);
    resize(std::max(kLeastWidth, wholeTableWidth()), 430);
    if (owner) // over the middle of the game, as the other dialogs stand
        move(owner->mapToGlobal(owner->rect().center()) - QPoint(width() / 2, height() / 2));
}

void RecordsDialog::fill(Settings& settings) {
    const Records records(settings.records());
    const std::vector<Row> rows = rowsWithRecords(records);
    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels({"Level", "Best time", "Set on", "Fewest moves", "Set on"});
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
        // Time and moves are separate records with their own dates; either can be missing alone
        // and then shows kNone in both of its cells.
        const auto time = records.bestTime(rows[size_t(r)].key);
        const auto moves = records.fewestMoves(rows[size_t(r)].key);
        const QString cells[5] = {
            rows[size_t(r)].level,
            time ? QString::fromStdString(PuzzleView::formatClock(time->value)) : none,
            time ? dateText(time->date) : none,
            moves ? QString::number(moves->value) : none,
            moves ? dateText(moves->date) : none,
        };
        for (int c = 0; c < 5; ++c)
            table_->setItem(r, c, new QTableWidgetItem(cells[c])); // owned by the table
        if (!rows[size_t(r)].icon.isNull()) {
            table_->item(r, 0)->setIcon(rows[size_t(r)].icon);
            // Room for the icon, 32 + 4 = 36 pixels, in place of the default height set from the
            // font.
            table_->setRowHeight(r, kThumbnail + 4);
        }
    }
    // Only after the cells are filled, since the widths come from their texts.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
}

// Wide enough for every column at the width of its longest text, with room
// for the scroll bar; never wider than the screen.
int RecordsDialog::wholeTableWidth() const {
    const QMargins margins = layout()->contentsMargins();
    const int wanted = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                       table_->verticalScrollBar()->sizeHint().width() + margins.left() +
                       margins.right();
    const QScreen* screen = this->screen();
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

void RecordsDialog::showStatistics() {
    // currentRow is -1 when no row is chosen, which the clamp turns into the first row. With no
    // rows the upper bound would be -1, so max lifts it to 0 and the key stays empty.
    const int row = std::clamp(table_->currentRow(), 0, std::max(0, int(rowKeys_.size()) - 1));
    const std::string key = rowKeys_.empty() ? std::string() : rowKeys_[size_t(row)];
    auto* dialog = new StatisticsDialog(settings_, key, this); // deletes itself when closed
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once while the dialog stays up, so the dialog cannot be a local object.
    dialog->open();
}
