#pragma once
// The table of records: every level of the table, then every custom choice
// that has one, then every picture of the player's own that has one, with the
// best time and the fewest moves and when each was set.
#include <QDialog>

class QTableWidget;
class Settings;

class RecordsDialog : public QDialog {
  public:
    static constexpr const char* kNone = "\u2014";

    RecordsDialog(Settings& settings, QWidget* owner);
    QTableWidget* table() const { return table_; }

  private:
    static constexpr int kLeastWidth = 524;
    void fill(Settings& settings);
    int wholeTableWidth() const;
    QTableWidget* table_ = nullptr; // owned by the dialog
};
