#pragma once
// The options dialog: four scramble counts (1 to 100), help at start, mute at
// start, animation effects, colour marks, the size of the game's window and the
// language (from the next start). OK writes every
// setting, saves and shows the window at the chosen size; Cancel writes nothing.
#include "platform/TemplateDialog.h"

class AppFrame;
class QCheckBox;
class QComboBox;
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
    static constexpr int kWindowSize = 1017;
    static constexpr int kMarkColours = 1018;
    static constexpr int kLanguage = 1019;

    OptionsDialog(Settings& settings, QWidget* owner);

    // The slider and count label of a tile size index 0 (Small) to 3 (Extra Large).
    QSlider* slider(int sizeIndex) const;
    QLabel* countLabel(int sizeIndex) const;
    QCheckBox* checkBox(int id) const;
    // Items 0, 1, 2 are the window at 1×, 2× and 3×, as far as they fit the screen.
    QComboBox* windowSizeList() const;
    // "System", then the languages by their own names; used from the next start.
    QComboBox* languageList() const;

  private:
    void showStoredValues();
    void showLanguages();
    void connectCountLabels();
    void saveAndClose();
    int currentZoom() const;
    AppFrame* frame() const;

    Settings& settings_;
};
