#include "dialogs/StatisticsDialog.h"

#include "app/PictureLibrary.h"
#include "dialogs/LevelNames.h"
#include "dialogs/SolveChart.h"
#include "play/DayPuzzle.h"
#include "play/LevelTable.h"
#include "play/RecordKey.h"
#include "session/SolveLog.h"
#include "store/Settings.h"
#include "store/SolveStatistics.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <set>

namespace {

// The records name a history line counts under.
std::string recordsKeyOf(const std::string& historyKey) {
    return DayPuzzle::dateOfKey(historyKey) ? std::string(DayPuzzle::kRecordsKey) : historyKey;
}

} // namespace

StatisticsDialog::StatisticsDialog(Settings& settings, const std::string& recordsKey,
                                   QWidget* owner)
    : QDialog(owner) {
    //: The window's title; "zelvo" is the game's name.
    setWindowTitle(tr("zelvo statistics"));
    entries_ = SolveLog(settings).entries();
    auto* layout = new QVBoxLayout(this); // the widgets below are owned by the dialog
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&Level"), this);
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

    listLevels(settings);
    connect(list_, &QComboBox::currentIndexChanged, this, &StatisticsDialog::showChoice);
    int first = 0;
    for (size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i].recordsKey == recordsKey)
            first = int(i);
    list_->setCurrentIndex(first);
    showChoice(first);
    list_->setFocus();
    if (owner) // over the middle of the game, as the other dialogs stand
        move(owner->mapToGlobal(owner->rect().center()) -
             QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
}

StatisticsDialog::~StatisticsDialog() = default;

// The table's levels and the day's puzzle always; then each custom choice and
// each picture of the player's own that has a record or a line. A line of a
// level this game does not make (a hand-written one) is left out.
void StatisticsDialog::listLevels(const Settings& settings) {
    const PictureLibrary library;
    const LevelNames names(library);
    for (int i = 0; i < kLevelCount; ++i) {
        const RecordKey key = RecordKey::ofTableLevel(i);
        choices_.push_back({key.text(), names.of(key), false});
    }
    choices_.push_back({RecordKey::ofDayPuzzle().text(), names.of(RecordKey::ofDayPuzzle()), true});
    std::set<std::string> customs;
    std::set<std::string> pictures;
    const auto consider = [&](const std::string& key) {
        const std::optional<RecordKey> parts = RecordKey::read(key);
        if (parts && parts->kind == RecordKey::Kind::Custom)
            customs.insert(key);
        else if (parts && parts->kind == RecordKey::Kind::Picture)
            pictures.insert(key);
    };
    for (const SolveEntry& entry : entries_)
        consider(recordsKeyOf(entry.key));
    for (const auto& [name, value] : settings.records())
        consider(name.substr(0, name.find('/')));
    for (const std::set<std::string>* keys : {&customs, &pictures})
        for (const std::string& key : *keys)
            choices_.push_back({key, names.of(key), false});
    for (const Choice& choice : choices_)
        list_->addItem(choice.name);
}

void StatisticsDialog::showChoice(int index) {
    if (index < 0 || index >= int(choices_.size()))
        return;
    const Choice& choice = choices_[size_t(index)];
    const SolveStatistics figures =
        SolveStatistics::of(entries_, [&choice](const std::string& key) {
            return choice.day ? DayPuzzle::dateOfKey(key) != 0 : key == choice.recordsKey;
        });
    QString extra;
    if (choice.day) {
        const int inRow = DayPuzzle::daysInRow(SolveLog::solvedDays(entries_), DayPuzzle::today());
        extra = tr("%Ln day(s) in a row", "", inRow);
    }
    chart_->setFigures(choice.name, figures, extra);
}
