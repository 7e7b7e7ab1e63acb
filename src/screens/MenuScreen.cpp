/*
 * Keeps a set of shaped buttons over a background picture and turns their commands into a game
 * start, a dialog, a web page or the end of the program. A path that starts a game first gives a
 * GameStart to starter_ and then calls next on the controller. The first activation may queue a
 * question about a kept game; while offerPending_ is set, a requested picture or start waits in
 * its member until openWhatWasAskedFor takes it. Keyboard handling and the focus ring use the same
 * button array and focus_.
 */
#include "screens/MenuScreen.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "dialogs/KeptGameOffer.h"
#include "dialogs/NewGameDialog.h"
#include "dialogs/OwnPictures.h"
#include "dialogs/RecordsDialog.h"
#include "platform/Blit.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "play/DayPuzzle.h"
#include "store/KeptGameStore.h"
#include "store/Settings.h"

#include <QPolygon>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <utility>

namespace {

constexpr int kBackgroundNumber = 280;
constexpr int kClickSound = 274;

enum class Outline { LargeHexagon, SmallHexagon, Circle };

struct MenuButton {
    int commandId;
    Rect rect;
    Outline outline;
    int normal, pressed, disabled; // TIFF faces
};

// The order here is the index order of buttons_, which focus movement follows and kLoadGameIndex
// relies on. The rectangles overlap: the first and the fourth share x 137 to 188 and y 310 to 355,
// so the outlines, not the rectangles, must tell the buttons apart.
constexpr std::array<MenuButton, 7> kButtons{{
    {MenuScreen::kPlayGame, {22, 170, 188, 355}, Outline::LargeHexagon, 282, 283, 284},
    {MenuScreen::kPlayLevel, {188, 170, 353, 355}, Outline::LargeHexagon, 285, 286, 287},
    {MenuScreen::kLoadGame, {354, 170, 518, 355}, Outline::LargeHexagon, 288, 289, 290},
    {MenuScreen::kUpdate, {137, 310, 238, 419}, Outline::SmallHexagon, 306, 307, 308},
    {MenuScreen::kRecords, {304, 310, 405, 419}, Outline::SmallHexagon, 366, 367, 368},
    {MenuScreen::kQuit, {450, 350, 526, 428}, Outline::Circle, 313, 314, 315},
    {MenuScreen::kDayPuzzle, {4, 325, 105, 434}, Outline::SmallHexagon, 369, 370, 371},
}};
constexpr size_t kLoadGameIndex = 2;

QRegion regionOf(Outline outline) {
    switch (outline) {
    case Outline::LargeHexagon:
        return QRegion(QPolygon({{83, 11}, {153, 52}, {153, 132}, {83, 173}, {12, 132}, {12, 52}}),
                       Qt::WindingFill);
    case Outline::SmallHexagon:
        return QRegion(QPolygon({{50, 5}, {93, 30}, {93, 80}, {50, 106}, {6, 80}, {6, 30}}),
                       Qt::WindingFill);
    case Outline::Circle:
        return QRegion(13, 13, 62 - 13, 62 - 13, QRegion::Ellipse);
    }
    return {};
}

ButtonImageSet facesOf(const MenuButton& button) {
    ButtonImageSet faces;
    faces[ButtonState::Normal] = Resources::picture("TIFF", button.normal);
    faces[ButtonState::Pressed] = Resources::picture("TIFF", button.pressed);
    faces[ButtonState::Disabled] = Resources::picture("TIFF", button.disabled);
    return faces;
}

} // namespace

MenuScreen::MenuScreen(ScreenController& controller, GameApp& app, GameStarter starter)
    : Screen(ScreenId::Menu, controller, app), starter_(std::move(starter)) {
    buildButtons();
}

// The pictures are decoded when the menu is first shown.
void MenuScreen::prepare() {
    if (prepared_)
        return;
    prepared_ = true;
    background_ = Resources::picture("JPEG", kBackgroundNumber).toCanvas();
    for (size_t i = 0; i < kButtons.size(); ++i)
        buttons_[i].setImages(facesOf(kButtons[i]));
}

void MenuScreen::buildButtons() {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const MenuButton& entry = kButtons[i];
        // The quit disc repaints its circle of the main window, not itself.
        std::optional<QRegion> parentRepaint;
        // The same disc as in regionOf, moved to window coordinates by the button's corner: 450 +
        // 13 = 463 and 350 + 13 = 363, with the diameter 62 - 13 = 49 unchanged. Moving the button
        // in kButtons means changing these numbers too.
        if (entry.outline == Outline::Circle)
            parentRepaint = QRegion(463, 363, 512 - 463, 412 - 363, QRegion::Ellipse);
        buttons_[i].create(app(), entry.rect, entry.commandId, nullptr, regionOf(entry.outline),
                           parentRepaint);
    }
    // activate checks this again through enableLoadGame, so the button follows the settings each
    // time the menu shows.
    if (!app().settings().hasSavedGame())
        buttons_[kLoadGameIndex].setEnabled(false);
    // Comes after create, since the texts are matched by each button's command id.
    describeButtons();
}

bool MenuScreen::activate() {
    prepare();
    setActive(true);
    if (!keptGameOffered_) {
        keptGameOffered_ = true;
        offerKeptGameSoon();
    }
    // Runs after the kept game offer above: if that set offerPending_, openPictureSoon only stores
    // the path. The exchange empties the member, so a later activation does not open it again.
    if (const QString picture = std::exchange(pictureOnShow_, QString()); !picture.isEmpty())
        openPictureSoon(picture);
    setButtonsVisible(true);
    enableLoadGame();
    focus_ = 0;
    tellKeyboardFocus(true);
    const Rect whole{0, 0, app().clientWidth(), app().clientHeight()};
    app().invalidate(&whole);
    return true;
}

// Once the menu has been shown, while it is still the screen. Whether the
// record is a game to go on with is checked once, by the question.
void MenuScreen::offerKeptGameSoon() {
    if (!app().keptGameStore().present())
        return;
    offerPending_ = true;
    // A zero delay runs the question from the event loop, after activate has returned; by then the
    // menu may have been left, hence the second look at isActive.
    QTimer::singleShot(0, app().window(), [this] {
        if (isActive())
            offerKeptGame();
    });
}

void MenuScreen::offerKeptGame() {
    const bool continued = KeptGameOffer::ask(controller(), app(), starter_);
    // Cleared only now, so a picture dropped while the question is open is stored, not opened over
    // it.
    offerPending_ = false;
    if (continued || app().isEndingWithoutPlayer()) {
        pictureToOpen_.clear();
        startAfterOffer_.reset();
        return;
    }
    openWhatWasAskedFor();
}

void MenuScreen::openWhatWasAskedFor() {
    // A chosen start wins over a picture, which is dropped. Both are taken out of their members
    // before use, so neither can run twice.
    if (std::optional<GameStart> start = std::exchange(startAfterOffer_, std::nullopt)) {
        pictureToOpen_.clear();
        starter_(std::move(*start));
        controller().next(ScreenId::Menu);
    } else if (!pictureToOpen_.isEmpty() &&
               showNewGameDialog(std::exchange(pictureToOpen_, QString()))) {
        controller().next(ScreenId::Menu);
    }
}

bool MenuScreen::deactivate() {
    tellKeyboardFocus(false);
    setActive(false);
    setButtonsVisible(false);
    return true;
}

bool MenuScreen::onPaint(Canvas& dc, const Rect*) {
    bitBlt(dc, 0, 0, app().clientWidth(), app().clientHeight(), background_, 0, 0,
           RasterOp::SrcCopy);
    // After the background, which covers the whole client area and would hide the ring.
    drawFocusRing(dc);
    setButtonsVisible(true);
    return true;
}

bool MenuScreen::onCommand(int id, int, std::intptr_t) {
    switch (id) {
    case kPlayGame:
        playClick(SoundFlags::Async);
        startGame(false);
        return true;
    case kPlayLevel:
        playClick(SoundFlags::Async);
        if (showNewGameDialog())
            controller().next(ScreenId::Menu);
        return true;
    case kLoadGame:
        playClick(SoundFlags::Async);
        startGame(true);
        return true;
    case kUpdate:
        playClick(SoundFlags::Async);
        app().openWebPage(QString::fromLatin1(kUpdatePageAddress));
        return true;
    case kQuit:
        playClick(SoundFlags::Sync); // heard to its end before the program goes
        app().postQuit(0);
        return true;
    case kRecords:
        playClick(SoundFlags::Async);
        showRecords();
        return true;
    case kDayPuzzle:
        playClick(SoundFlags::Async);
        startDayPuzzle();
        return true;
    case kOpenPicture:
        // Arrives through the queue, so the menu may have been left or the path already taken.
        // After two quick drops the first command opens the later path and the second finds
        // pictureToOpen_ empty.
        if (isActive() && !offerPending_ && !pictureToOpen_.isEmpty() &&
            showNewGameDialog(std::exchange(pictureToOpen_, QString())))
            controller().next(ScreenId::Menu);
        return true;
    default:
        return false;
    }
}

void MenuScreen::startGame(bool resume) {
    starter_(resume ? GameStart::savedGame() : GameStart::table());
    controller().next(ScreenId::Menu);
}

void MenuScreen::startDayPuzzle() {
    starter_(GameStart::of(DayPuzzle::planFor(DayPuzzle::today())));
    controller().next(ScreenId::Menu);
}

void MenuScreen::showRecords() {
    RecordsDialog dialog(app().settings(), app().window());
    app().prompter().execDialog(dialog);
}

bool MenuScreen::showNewGameDialog(const QString& pictureFile) {
    NewGameDialog dialog(app().window(), &app().prompter());
    // A file that cannot be used ends the method before the dialog is shown, and the starter is
    // not called.
    if (!pictureFile.isEmpty() && !dialog.ownPictures().usePictureFile(pictureFile))
        return false;
    if (app().prompter().execDialog(dialog) != QDialog::Accepted)
        return false;
    starter_(GameStart::of(dialog.chosenLevel()));
    return true;
}

// After the event that asked, so that no dialog runs inside a drop.
void MenuScreen::openPictureSoon(const QString& path) {
    pictureToOpen_ = path;
    if (offerPending_)
        return; // opened once the question is answered
    // The queued call holds the app, not the menu; the path stays in pictureToOpen_ until
    // onCommand reads it.
    GameApp* frame = &app();
    QMetaObject::invokeMethod(
        frame->window(), [frame] { frame->dispatchCommand(kOpenPicture, 0, 0); },
        Qt::QueuedConnection);
}

bool MenuScreen::onFileDrop(const QString& path, bool onlyAsk) {
    if (!isActive())
        return false;
    if (!onlyAsk)
        openPictureSoon(path);
    return true;
}

void MenuScreen::setButtonsVisible(bool visible) {
    for (ShapedButton& button : buttons_)
        button.setVisible(visible);
}

void MenuScreen::enableLoadGame() {
    buttons_[kLoadGameIndex].setEnabled(app().settings().hasSavedGame());
}

void MenuScreen::playClick(unsigned flags) {
    app().playSound(kClickSound, flags, app().settings().muteSoundEffects());
}
