#pragma once
// The table of records: every level of the table, then every custom choice
// that has one, then every picture of the player's own that has one, with the
// best time and the fewest moves and when each was set.
#include <QDialog>

#include <string>
#include <vector>

class QTableWidget;
class Settings;

class RecordsDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kNone = "\u2014";
    // How a record's date is shown, in the language's form.
    static QString dateFormat();

    RecordsDialog(Settings& settings, QWidget* owner);
    QTableWidget* table() const { return table_; }

    // The statistics of the chosen row's level (Return or a double click on
    // a row, or the Statistics button), over this dialog.
    void showStatistics();
    const std::vector<std::string>& rowKeys() const { return rowKeys_; }

  private:
    static constexpr int kLeastWidth = 524;
    void fill(Settings& settings);
    int wholeTableWidth() const;
    QTableWidget* table_ = nullptr; // owned by the dialog
    int naturalWidth_ = 0;          // of the columns, each as wide as its longest text
    Settings& settings_;
    std::vector<std::string> rowKeys_; // the records name of each row
};
