/*
 * Shows the solve history of one level as a chart, with a drop-down to choose the level. The
 * constructor reads the history once into entries_, builds choices_ and the list in the same
 * order, and shows the level asked for; from then on each pick runs showChoice, which filters
 * entries_ anew and hands the result to the chart. Row i of the list must stay choices_[i], as the
 * index is the only link between them. The day's puzzle is a single choice, though its history
 * lines carry a key for each date.
 */
#include "screens/StatisticsDialog.h"

#include "game/SolveLog.h"
#include "play/DayPuzzle.h"
#include "play/LevelTable.h"
#include "play/Records.h"
#include "screens/CustomChoiceNames.h"
#include "screens/SolveChart.h"
#include "store/Settings.h"
#include "store/SolveStatistics.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

namespace {

bool isCustomKey(const std::string& key, int* shape = nullptr, int* background = nullptr,
                 int* size = nullptr) {
    int s = -1, b = -1, z = -1, end = 0;
    // %n stores how far the scan got and is not counted in the result, so comparing it with the
    // length refuses trailing text: Custom-s1-b4-z2 ends at 15, its full length, while one more
    // letter makes the key 16 long. The ranges matter because levelName uses the numbers as
    // indexes.
    if (std::sscanf(key.c_str(), "Custom-s%d-b%d-z%d%n", &s, &b, &z, &end) != 3 ||
        size_t(end) != key.size() || s < 0 || s > 2 || b < 0 || b > 8 || z < 0 || z > 3)
        return false;
    if (shape)
        *shape = s;
    if (background)
        *background = b;
    if (size)
        *size = z;
    return true;
}

bool isTableKey(const std::string& key) {
    for (int i = 0; i < kLevelCount; ++i)
        if (Records::levelKey(i) == key)
            return true;
    return false;
}

// The records name a history line counts under.
std::string recordsKeyOf(const std::string& historyKey) {
    return DayPuzzle::dateOfKey(historyKey) ? std::string(DayPuzzle::kRecordsKey) : historyKey;
}

} // namespace

QString StatisticsDialog::levelName(const std::string& key) {
    for (int i = 0; i < kLevelCount; ++i)
        if (Records::levelKey(i) == key)
            return QString::fromLatin1(levelTable[size_t(i)].label) + "  " +
                   QString::fromLatin1(levelTable[size_t(i)].name);
    if (key == DayPuzzle::kRecordsKey)
        return QStringLiteral("Puzzle of the day");
    int shape = 0, background = 0, size = 0;
    if (isCustomKey(key, &shape, &background, &size))
        return QStringLiteral("Custom: %1, %2, %3")
            .arg(kShapeNames[size_t(shape)], kBackgroundNames[size_t(background)],
                 kTileSizeNames[size_t(size)]);
    return QString::fromLatin1(key.c_str());
}

StatisticsDialog::StatisticsDialog(Settings& settings, const std::string& recordsKey,
                                   QWidget* owner)
    : QDialog(owner) {
    setWindowTitle(QStringLiteral("zelvo statistics"));
    entries_ = SolveLog(settings).entries();
    auto* layout = new QVBoxLayout(this); // the widgets below are owned by the dialog
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Level"), this);
    list_ = new QComboBox(this);
    list_->setMaxVisibleItems(16);
    label->setBuddy(list_);
    row->addWidget(label);
    row->addWidget(list_, 1);
    layout->addLayout(row);
    chart_ = new SolveChart(this);
    layout->addWidget(chart_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The list is filled before the connection is made, since adding the first item already
    // changes the current index and would call showChoice early.
    listLevels(settings);
    connect(list_, &QComboBox::currentIndexChanged, this, &StatisticsDialog::showChoice);
    // A key that is not in the list leaves the table's first level chosen.
    int first = 0;
    for (size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i].recordsKey == recordsKey)
            first = int(i);
    list_->setCurrentIndex(first);
    // Called directly because setCurrentIndex sends no signal when first is 0, the row already
    // current.
    showChoice(first);
    list_->setFocus();
    if (owner) // over the middle of the game, as the other dialogs stand
        move(owner->mapToGlobal(owner->rect().center()) -
             QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
}

StatisticsDialog::~StatisticsDialog() = default;

// The table's levels and the day's puzzle always; then each custom choice and
// each other level (a picture of the player's own) that has a record or a line.
void StatisticsDialog::listLevels(const Settings& settings) {
    for (int i = 0; i < kLevelCount; ++i)
        choices_.push_back({Records::levelKey(i), false});
    choices_.push_back({DayPuzzle::kRecordsKey, true});
    std::set<std::string> customs;
    std::set<std::string> others;
    for (const SolveEntry& entry : entries_) {
        const std::string key = recordsKeyOf(entry.key);
        if (isCustomKey(key))
            customs.insert(key);
        else if (!isTableKey(key) && key != DayPuzzle::kRecordsKey)
            others.insert(key);
    }
    // A custom choice can have a record without a line in the history. The key is the part of the
    // record's name before the slash, or the whole name when it has none; the set drops a key
    // already met.
    for (const auto& [name, value] : settings.records()) {
        const std::string key = name.substr(0, name.find('/'));
        if (isCustomKey(key))
            customs.insert(key);
    }
    for (const std::string& key : customs)
        choices_.push_back({key, false});
    for (const std::string& key : others)
        choices_.push_back({key, false});
    for (const Choice& choice : choices_)
        list_->addItem(levelName(choice.recordsKey));
}

void StatisticsDialog::showChoice(int index) {
    if (index < 0 || index >= int(choices_.size()))
        return;
    const Choice& choice = choices_[size_t(index)];
    // The day's puzzle gathers the lines of every date; another choice takes only the lines whose
    // key is exactly its own.
    const SolveStatistics figures =
        SolveStatistics::of(entries_, [&choice](const std::string& key) {
            return choice.day ? DayPuzzle::dateOfKey(key) != 0 : key == choice.recordsKey;
        });
    QString extra;
    if (choice.day) {
        // A set, so a day solved twice counts once in the row.
        std::set<int> days;
        for (const SolveEntry& entry : entries_)
            if (entry.isSolve())
                if (const int day = DayPuzzle::dateOfKey(entry.key))
                    days.insert(day);
        const int inRow = DayPuzzle::daysInRow(days, DayPuzzle::today());
        extra = QStringLiteral("%1 %2 in a row").arg(inRow).arg(inRow == 1 ? "day" : "days");
    }
    chart_->setFigures(levelName(choice.recordsKey), figures, extra);
}
