#pragma once
// The player's own pictures in the new game dialog's background list: the
// newest twelve stored ones (a small picture and the file's name each), then
// "Your picture…", which asks for a file. A chosen file is read, framed when
// it is not square, scaled to the board and becomes the choice; it is stored
// only when played, so that files merely tried push no kept picture out.
// Delete, or the list's context menu, removes the chosen picture of your own.
#include "app/PictureLibrary.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class Prompter;
class QComboBox;
class QWidget;

class OwnPictures : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* kChooseText = QT_TRANSLATE_NOOP("OwnPictures", "Your picture…");

    OwnPictures(QWidget& dialog, QComboBox* list, Prompter* prompter);
    static QString caption();
    ~OwnPictures() override;

    // The id of the chosen picture of the player's own; empty for the game's own.
    QString chosenId() const;
    // Reads and frames the file, and chooses it. False, with a message when it
    // cannot be used, or when the framing was cancelled.
    bool usePictureFile(const QString& path);
    // Stores the chosen picture when it came from a file here; false, with a
    // message, when it cannot be stored.
    bool keepChosen();
    // Asks, then removes the chosen picture of your own; false when nothing went.
    bool removeChosen();

    // Asks for a picture file; empty when cancelled. Qt's file dialog unless replaced.
    std::function<QString()> askForFile;
    const PictureLibrary& library() const { return library_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill();
    void listActivated(int index);
    void showContextMenu(const QPoint& at);
    int chooseIndex() const; // the "Your picture…" item
    QString askWithFileDialog();

    QWidget& dialog_;
    QComboBox* list_; // owned by the dialog
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_;
    PictureLibrary library_;
    struct Unkept {
        QImage board;
        QString name;
    };
    std::map<QString, Unkept> unkept_; // id → a picture chosen from a file, not stored yet
    int firstOwn_ = 0;                 // the list's index of the first picture of your own
    int lastChoice_ = 0;               // what the list goes back to when no file is chosen
};
