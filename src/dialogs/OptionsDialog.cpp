#include "dialogs/OptionsDialog.h"

#include "app/AppFrame.h"
#include "app/LanguageChoice.h"
#include "app/WindowZoom.h"
#include "store/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <array>

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

// The window size and language rows sit below the check boxes; the buttons move
// down by their height.
constexpr std::array<ControlEntry, 26> kControls{{
    {kOk, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("OptionsDialog", "OK"), 175, 244, 50, 14},
    {kCancel, ControlKind::Button, QT_TRANSLATE_NOOP("OptionsDialog", "Cancel"), 119, 244, 50, 14},
    {-1, ControlKind::GroupBox, nullptr, 7, 27, 218, 94},
    {-1, ControlKind::CentredLabel,
     QT_TRANSLATE_NOOP("OptionsDialog",
                       "Number of Times to scramble puzzles with the following tile sizes:"),
     10, 35, 211, 11},
    {1004, ControlKind::Slider, nullptr, 53, 46, 144, 16},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("OptionsDialog", "Small Tiles"), 10, 50, 33, 8},
    // Shows its count at once: "Static" is never seen.
    {1011, ControlKind::Label, "Static", 201, 50, 19, 8},
    {1005, ControlKind::Slider, nullptr, 53, 64, 144, 16},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("OptionsDialog", "Medium Tiles"), 10, 68, 41, 8},
    {1012, ControlKind::Label, nullptr, 201, 68, 19, 8},
    {1006, ControlKind::Slider, nullptr, 53, 100, 144, 16},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("OptionsDialog", "X-Large Tiles"), 10, 104, 42, 8},
    {1014, ControlKind::Label, nullptr, 201, 104, 19, 8},
    {1007, ControlKind::Slider, nullptr, 53, 82, 144, 16},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("OptionsDialog", "Large Tiles"), 10, 86, 35, 8},
    {1013, ControlKind::Label, nullptr, 201, 86, 19, 8},
    {OptionsDialog::kHelpAtStart, ControlKind::CheckBox,
     QT_TRANSLATE_NOOP("OptionsDialog", "Show help screen at the start of each game?"), 9, 129, 159,
     10},
    {OptionsDialog::kMuteAtStart, ControlKind::CheckBox,
     QT_TRANSLATE_NOOP("OptionsDialog", "Mute sound effects at startup?"), 9, 145, 115, 10},
    {OptionsDialog::kTitle, ControlKind::CentredLabel, nullptr, 7, 7, 218, 8},
    {OptionsDialog::kAnimation, ControlKind::CheckBox,
     QT_TRANSLATE_NOOP("OptionsDialog", "Enable additional animation effects?"), 9, 161, 129, 10},
    {OptionsDialog::kMarkColours, ControlKind::CheckBox,
     QT_TRANSLATE_NOOP("OptionsDialog", "Mark colours with symbols"), 9, 177, 129, 10},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("OptionsDialog", "Window size"), 9, 198, 44, 8},
    {OptionsDialog::kWindowSize, ControlKind::ComboBox, nullptr, 55, 196, 100, 44},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("OptionsDialog", "Language"), 9, 214, 44, 8},
    {OptionsDialog::kLanguage, ControlKind::ComboBox, nullptr, 55, 212, 100, 60},
    {-1, ControlKind::Label,
     QT_TRANSLATE_NOOP("OptionsDialog", "A new language is used from the next start."), 9, 228, 216,
     8},
}};

constexpr DialogTemplateData kTemplate{65, 50, 232, 266, kControls, "OptionsDialog"};

// By tile size index 0 Small .. 3 Extra Large: the slider and its count label.
constexpr std::array kSliders{1004, 1005, 1007, 1006};
constexpr std::array kCountLabels{1011, 1012, 1013, 1014};
constexpr int kMinimumCount = 1;
constexpr int kMaximumCount = 100;
const char* const kWindowSizes[] = {"1\u00d7 (537 \u00d7 474)", "2\u00d7 (1074 \u00d7 948)",
                                    "3\u00d7 (1611 \u00d7 1422)"};

} // namespace

OptionsDialog::OptionsDialog(Settings& settings, QWidget* owner)
    : TemplateDialog(kTemplate, owner), settings_(settings) {
    //: %1 is the game's name and version, the same in every language.
    control<QLabel>(kTitle)->setText(tr("%1 Options").arg(QStringLiteral("zelvo v1.0")));
    showStoredValues();
    fitTexts();
    connectCountLabels();
    connect(control<QPushButton>(kOk), &QPushButton::clicked, this, &OptionsDialog::saveAndClose);
    connect(control<QPushButton>(kCancel), &QPushButton::clicked, this, &QDialog::reject);
}

QSlider* OptionsDialog::slider(int sizeIndex) const {
    return control<QSlider>(kSliders[size_t(sizeIndex)]);
}

QLabel* OptionsDialog::countLabel(int sizeIndex) const {
    return control<QLabel>(kCountLabels[size_t(sizeIndex)]);
}

QCheckBox* OptionsDialog::checkBox(int id) const {
    return control<QCheckBox>(id);
}

QComboBox* OptionsDialog::windowSizeList() const {
    return control<QComboBox>(kWindowSize);
}

QComboBox* OptionsDialog::languageList() const {
    return control<QComboBox>(kLanguage);
}

AppFrame* OptionsDialog::frame() const {
    return AppFrame::owning(parentWidget());
}

// What the window shows now; without a window, what the settings hold.
int OptionsDialog::currentZoom() const {
    if (const AppFrame* owner = frame())
        return owner->zoom();
    return WindowZoom::isValid(settings_.windowZoom()) ? settings_.windowZoom()
                                                       : WindowZoom::kSmallest;
}

void OptionsDialog::showStoredValues() {
    for (int i = 0; i < 4; ++i) {
        slider(i)->setRange(kMinimumCount, kMaximumCount);
        slider(i)->setValue(settings_.scrambleCount(i)); // clamped by the slider
        // The label shows the stored value itself, even when it is out of range.
        countLabel(i)->setText(QString::number(settings_.scrambleCount(i)));
    }
    checkBox(kHelpAtStart)->setChecked(settings_.alwaysShowHelp());
    checkBox(kMuteAtStart)->setChecked(settings_.muteSoundEffects());
    checkBox(kAnimation)->setChecked(settings_.animation());
    checkBox(kMarkColours)->setChecked(settings_.markColours());
    // Only the sizes that fit the screen; a window already larger shows the largest of them.
    const int largest = frame() ? frame()->largestZoom() : WindowZoom::kLargest;
    for (int zoom = WindowZoom::kSmallest; zoom <= largest; ++zoom)
        windowSizeList()->addItem(QString::fromUtf8(kWindowSizes[zoom - WindowZoom::kSmallest]));
    windowSizeList()->setCurrentIndex(std::min(currentZoom(), largest) - WindowZoom::kSmallest);
    showLanguages();
}

// The system's language first, then each language by its own name; a stored
// value the game does not speak shows as the system's.
void OptionsDialog::showLanguages() {
    QComboBox* list = languageList();
    //: The language of the system, as opposed to one of the listed languages.
    list->addItem(tr("System"), QString());
    for (const LanguageChoice::Language& language : LanguageChoice::languages())
        list->addItem(QString::fromUtf8(language.ownName), QString::fromLatin1(language.code));
    const int stored = list->findData(settings_.language());
    list->setCurrentIndex(LanguageChoice::speaks(settings_.language()) ? stored : 0);
}

// Every change of a slider shows in its label, whether by mouse, keyboard or a
// click on the channel, so the label never disagrees with what OK will store.
void OptionsDialog::connectCountLabels() {
    for (int i = 0; i < 4; ++i) {
        QLabel* label = countLabel(i);
        connect(slider(i), &QSlider::valueChanged, label,
                [label](int value) { label->setText(QString::number(value)); });
    }
}

void OptionsDialog::saveAndClose() {
    for (int i = 0; i < 4; ++i)
        settings_.setScrambleCount(i, slider(i)->value());
    settings_.setAlwaysShowHelp(checkBox(kHelpAtStart)->isChecked());
    settings_.setMuteSoundEffects(checkBox(kMuteAtStart)->isChecked());
    settings_.setAnimation(checkBox(kAnimation)->isChecked());
    settings_.setMarkColours(checkBox(kMarkColours)->isChecked());
    settings_.setLanguage(languageList()->currentData().toString());
    const int zoom = windowSizeList()->currentIndex() + WindowZoom::kSmallest;
    settings_.setWindowZoom(zoom);
    settings_.save();
    accept();
    if (AppFrame* owner = frame())
        owner->setZoom(zoom);
}
