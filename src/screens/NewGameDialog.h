#pragma once
// The new game dialog: tile shape, background and tile size. Play stores the
// choice in GameSetup as a custom level (mode 0); Cancel changes nothing.
#include "platform/TemplateDialog.h"

class QComboBox;

class NewGameDialog : public TemplateDialog {
    Q_OBJECT
  public:
    static constexpr int kShapeList = 1000;
    static constexpr int kBackgroundList = 1001;
    static constexpr int kSizeList = 1002;

    explicit NewGameDialog(QWidget* owner);

    QComboBox* list(int id) const;

  private:
    void fillLists();
    void play();
};
