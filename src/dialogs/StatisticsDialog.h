#pragma once
// Statistics of one level at a time, opened from the records: a list of the
// levels (the table's, the puzzle of the day, every custom choice and picture
// of the player's own the history or the records know, named as the records
// name them) over the chart of the chosen one. Up and
// Down in the list go through the levels; Escape closes.
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class Settings;
class SolveChart;
struct SolveEntry;

class StatisticsDialog : public QDialog {
    Q_OBJECT
  public:
    // Opens on the level of a records name ("Level07", "Custom-s1-b3-z2", "DayPuzzle").
    StatisticsDialog(Settings& settings, const std::string& recordsKey, QWidget* owner);
    ~StatisticsDialog() override;

    QComboBox* levelList() const { return list_; }
    SolveChart* chart() const { return chart_; }

  private:
    struct Choice {
        std::string recordsKey;
        QString name;
        bool day = false; // every day's puzzle together
    };
    void listLevels(const Settings& settings);
    void showChoice(int index);

    std::vector<Choice> choices_;
    std::vector<SolveEntry> entries_;
    QComboBox* list_ = nullptr;   // owned by the dialog
    SolveChart* chart_ = nullptr; // owned by the dialog
};
