#pragma once
// The new game dialog: tile shape, background and tile size. Play stores the
// choice in GameSetup as a custom level (mode 0), or the game of a typed
// game code; Cancel changes nothing.
#include "platform/TemplateDialog.h"

#include <functional>
#include <memory>

class OwnPictures;
class Prompter;
class QComboBox;

class NewGameDialog : public TemplateDialog {
    Q_OBJECT
  public:
    static constexpr int kShapeList = 1000;
    static constexpr int kBackgroundList = 1001;
    static constexpr int kSizeList = 1002;
    // A game code typed here plays that game instead of the lists' choice.
    static constexpr int kCodeEdit = 1003;
    static constexpr int kCodeError = 1004;

    // prompter: where the picture's messages and framing go (null: real ones).
    explicit NewGameDialog(QWidget* owner, Prompter* prompter = nullptr);
    ~NewGameDialog() override;

    QComboBox* list(int id) const;
    // The player's own pictures in the background list (see OwnPictures).
    OwnPictures& ownPictures() const { return *ownPictures_; }

  private:
    std::unique_ptr<OwnPictures> ownPictures_;
    void fillLists();
    void play();
    // False, with the reason shown, for a code that names no game.
    bool takeTypedCode();
};
