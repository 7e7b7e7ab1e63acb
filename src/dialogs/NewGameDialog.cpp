/*
 * Lays out the new game dialog from a table and turns the player's input into one chosen level.
 * Play looks at the game code field first; only when that is blank do the lists count. A refused
 * code, or an own picture that could not be kept, leaves the dialog open with no new choice made.
 */
#include "dialogs/NewGameDialog.h"

#include "app/GameCodeWords.h"
#include "dialogs/CustomChoiceNames.h"
#include "dialogs/LevelNames.h"
#include "dialogs/OwnPictures.h"
#include "play/GameCode.h"
#include "play/LevelTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {

constexpr int kPlay = 1;
constexpr int kCancel = 2;

// After the text come the position and size: Play at 149 with width 50 and the lists at 73 with
// width 126 both end at 199. Entries with -1 are never looked up by id. The array's size must
// follow the number of entries, since missing ones would be filled with zeros.
constexpr std::array<ControlEntry, 11> kControls{{
    {kPlay, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("NewGameDialog", "Play"), 149, 104, 50,
     14},
    {kCancel, ControlKind::Button, QT_TRANSLATE_NOOP("NewGameDialog", "Cancel"), 82, 104, 50, 14},
    {NewGameDialog::kShapeList, ControlKind::ComboBox, nullptr, 73, 7, 126, 50},
    {NewGameDialog::kBackgroundList, ControlKind::ComboBox, nullptr, 73, 28, 126, 70},
    {NewGameDialog::kSizeList, ControlKind::ComboBox, nullptr, 73, 51, 126, 70},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("NewGameDialog", "Tile Shape"), 7, 9, 34, 8},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("NewGameDialog", "Background"), 7, 30, 38, 8},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("NewGameDialog", "Tile Size"), 7, 53, 26, 8},
    {NewGameDialog::kCodeEdit, ControlKind::LineEdit, nullptr, 73, 72, 126, 12},
    {-1, ControlKind::Label, QT_TRANSLATE_NOOP("NewGameDialog", "Game code"), 7, 74, 38, 8},
    {NewGameDialog::kCodeError, ControlKind::Label, nullptr, 7, 87, 192, 16},
}};

constexpr DialogTemplateData kTemplate{80, 80, 206, 125, kControls, "NewGameDialog"};

// Listed largest first; the code is three minus the list position.
constexpr std::array kSizes{QT_TRANSLATE_NOOP("CustomChoiceNames", "Extra Large"),
                            QT_TRANSLATE_NOOP("CustomChoiceNames", "Large"),
                            QT_TRANSLATE_NOOP("CustomChoiceNames", "Medium"),
                            QT_TRANSLATE_NOOP("CustomChoiceNames", "Small")};

// Item order becomes the list index that play() reads, so the names must go in unsorted. The first
// item is selected: Triangle, Extra Large and Colored.
template <size_t N> void addItems(QComboBox* list, const std::array<const char*, N>& items) {
    for (const char* item : items)
        list->addItem(LevelNames::choiceName(item));
    list->setCurrentIndex(0);
}

} // namespace

NewGameDialog::NewGameDialog(QWidget* owner, Prompter* prompter)
    : TemplateDialog(kTemplate, owner) {
    // The built-in backgrounds must take positions 0 to 8 before OwnPictures gets the list,
    // because play() uses those positions as background codes.
    fillLists();
    ownPictures_ = std::make_unique<OwnPictures>(*this, list(kBackgroundList), prompter);
    fitTexts();
    connect(control<QPushButton>(kPlay), &QPushButton::clicked, this, &NewGameDialog::play);
    connect(control<QPushButton>(kCancel), &QPushButton::clicked, this, &QDialog::reject);
    control(kPlay)->setFocus();
    auto* code = control<QLineEdit>(kCodeEdit);
    //: The code itself is an example of a real code and stays as it is.
    code->setPlaceholderText(tr("optional, e.g. 1EMS-1TVS-MAZ4"));
    code->setMaxLength(64);
    auto* error = control<QLabel>(kCodeError);
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: #b00000;"));
}

// Defined here, where OwnPictures is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
NewGameDialog::~NewGameDialog() = default;

QComboBox* NewGameDialog::list(int id) const {
    return control<QComboBox>(id);
}

void NewGameDialog::fillLists() {
    addItems(list(kShapeList), kShapeNames);
    addItems(list(kSizeList), kSizes);
    addItems(list(kBackgroundList), kBackgroundNames);
}

void NewGameDialog::play() {
    // Spaces alone count as no code. With a code typed, the lists are ignored even if it is
    // refused.
    if (!control<QLineEdit>(kCodeEdit)->text().trimmed().isEmpty()) {
        if (takeTypedCode())
            accept();
        return;
    }
    if (!ownPictures_->keepChosen())
        return;
    LevelSpec choice;
    choice.tileSize = list(kSizeList)->currentIndex();
    // Turns the list position into the stored code: position 0, Extra Large, becomes 3 and
    // position 3, Small, becomes 0.
    if (choice.tileSize < 4)
        choice.tileSize = 3 - choice.tileSize;
    choice.background = list(kBackgroundList)->currentIndex();
    choice.shape = list(kShapeList)->currentIndex();
    // For an own picture the list position is no background code, so it is replaced by the marker
    // value and the picture's id.
    if (const QString id = ownPictures_->chosenId(); !id.isEmpty()) {
        choice.background = kOwnPictureBackground;
        choice.pictureId = id.toStdString();
    }
    chosen_ = std::move(choice);
    accept();
}

bool NewGameDialog::takeTypedCode() {
    auto* edit = control<QLineEdit>(kCodeEdit);
    const GameCode::Reading reading = GameCode::read(edit->text().toStdString());
    if (!reading.code) {
        control<QLabel>(kCodeError)
            ->setText(QString::fromStdString(GameCodeWords::refusal(reading)));
        // The rejected text is selected, so typing replaces it at once.
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    chosen_ = reading.code->plan();
    return true;
}
