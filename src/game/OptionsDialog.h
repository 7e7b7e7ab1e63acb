#pragma once
// The options dialog: four scramble counts (1 to 100), help at start, mute at
// start, animation effects. OK writes every setting and saves; Cancel writes nothing.
#include "platform/TemplateDialog.h"

class QCheckBox;
class QLabel;
class QSlider;
class Settings;

class OptionsDialog : public TemplateDialog {
    Q_OBJECT
  public:
    static constexpr int kHelpAtStart = 1008;
    static constexpr int kMuteAtStart = 1009;
    static constexpr int kAnimation = 1010;
    static constexpr int kTitle = 1016;

    OptionsDialog(Settings& settings, QWidget* owner);

    // The slider and count label of a tile size index 0 (Small) to 3 (Extra Large).
    QSlider* slider(int sizeIndex) const;
    QLabel* countLabel(int sizeIndex) const;
    QCheckBox* checkBox(int id) const;

  private:
    void showStoredValues();
    void connectCountLabels();
    void saveAndClose();

    Settings& settings_;
};
