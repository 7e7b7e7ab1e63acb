/*
 * Adds the player's own pictures to a combo box that already holds other items, and keeps that
 * list, the stored library and the pictures not yet stored in step. The list falls into three
 * runs: the items found at construction, the own pictures from firstOwn_ on, and the item that
 * asks for a file, always last. A chosen file is read, made square, listed and selected, but
 * reaches the library only through keepChosen(), which the owner must call before relying on the
 * picture being stored.
 */
#include "dialogs/OwnPictures.h"

#include "dialogs/FrameDialog.h"
#include "platform/PictureImport.h"
#include "platform/Prompter.h"
#include "platform/QtPrompter.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QStandardPaths>

namespace {

constexpr int kIconSide = 24;
const QString kChooseMarker = QStringLiteral("choose");

QIcon iconOf(const QImage& board) {
    return QIcon(QPixmap::fromImage(
        board.scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

// Without a prompter from the caller, the object makes and owns one. The header must go on
// declaring ownPrompter_ before prompter_, since members are initialised in that order and the
// second reads the first.
OwnPictures::OwnPictures(QWidget& dialog, QComboBox* list, Prompter* prompter)
    : dialog_(dialog), list_(list),
      ownPrompter_(prompter ? nullptr : std::make_unique<QtPrompter>()),
      prompter_(prompter ? prompter : ownPrompter_.get()) {
    askForFile = [this] { return askWithFileDialog(); };
    fill();
    connect(list_, &QComboBox::activated, this, &OwnPictures::listActivated);
    list_->installEventFilter(this);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QComboBox::customContextMenuRequested, this, &OwnPictures::showContextMenu);
    //: %1 is the list's last item ("Your picture…"); Delete is the key.
    list_->setToolTip(tr("“%1” plays a picture of your own; Delete removes the "
                         "chosen one of yours from the list.")
                          .arg(tr(kChooseText)));
    lastChoice_ = list_->currentIndex();
}

// Defined here, where Prompter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
OwnPictures::~OwnPictures() = default;

// The caption of the file dialog and of every message about a picture.
QString OwnPictures::caption() {
    return tr("Your picture");
}

void OwnPictures::fill() {
    // Whatever the list holds now counts as not the player's, so those items must be added before
    // construction.
    firstOwn_ = list_->count();
    list_->setIconSize(QSize(kIconSide, kIconSide));
    for (const OwnPicture& picture : library_.pictures()) {
        const QImage board = library_.load(picture.id);
        // A stored picture that does not load is left out of the list but stays in the library.
        if (board.isNull())
            continue;
        const QString name = picture.name.isEmpty() ? picture.id : picture.name;
        list_->addItem(iconOf(board), name, picture.id);
    }
    list_->addItem(tr(kChooseText), kChooseMarker);
}

int OwnPictures::chooseIndex() const {
    return list_->findData(kChooseMarker);
}

QString OwnPictures::chosenId() const {
    const QString data = list_->currentData().toString();
    return PictureLibrary::isId(data) ? data : QString();
}

// The signal comes only from the user's choice, not from setCurrentIndex(), so the code below can
// move the selection without re-entering here.
void OwnPictures::listActivated(int index) {
    if (index != chooseIndex()) {
        lastChoice_ = index;
        return;
    }
    const QString path = askForFile ? askForFile() : QString();
    if (path.isEmpty() || !usePictureFile(path))
        list_->setCurrentIndex(lastChoice_);
}

// Read-only: choosing a picture never renames or deletes a file on the way.
QString OwnPictures::askWithFileDialog() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileDialog::getOpenFileName(
        &dialog_, caption(), QDir(pictures).exists() ? pictures : QDir::homePath(),
        PictureImport::fileFilter(), nullptr, QFileDialog::ReadOnly);
}

bool OwnPictures::usePictureFile(const QString& path) {
    const ImportedPicture picture = PictureImport::readFile(path);
    if (!picture.ok()) {
        prompter_->messageBox(&dialog_, picture.problem, caption(),
                              MessageBox::Ok | MessageBox::IconWarning);
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    QImage board;
    if (picture.image.width() == picture.image.height()) {
        board = PictureImport::cut(picture.image, picture.image.rect(), PictureLibrary::kSide);
    } else {
        FrameDialog frame(picture.image, name, &dialog_);
        if (prompter_->execDialog(frame) != QDialog::Accepted)
            return false;
        board = frame.framedPicture(PictureLibrary::kSide);
    }
    // The id is derived from the finished board, so the same board chosen again replaces its old
    // item instead of standing twice.
    const QString id = PictureLibrary::idOf(board);
    unkept_[id] = Unkept{board, name};
    if (const int old = list_->findData(id); old >= 0)
        list_->removeItem(old);
    list_->insertItem(firstOwn_, iconOf(board), name, id);
    // The list offers as many as the library keeps.
    while (chooseIndex() - firstOwn_ > PictureLibrary::kKept)
        list_->removeItem(chooseIndex() - 1);
    list_->setCurrentIndex(firstOwn_);
    lastChoice_ = firstOwn_;
    return true;
}

bool OwnPictures::keepChosen() {
    const auto chosen = unkept_.find(chosenId());
    if (chosen == unkept_.end())
        return true;
    QString problem;
    // An empty id means failure; the entry then stays in unkept_, so a later call can try again.
    if (library_.add(chosen->second.board, chosen->second.name, &problem).isEmpty()) {
        prompter_->messageBox(&dialog_, problem, caption(),
                              MessageBox::Ok | MessageBox::IconWarning);
        return false;
    }
    unkept_.erase(chosen);
    return true;
}

bool OwnPictures::removeChosen() {
    const QString id = chosenId();
    if (id.isEmpty())
        return false;
    const QString question = tr("Remove “%1” from your pictures?").arg(list_->currentText());
    if (prompter_->messageBox(&dialog_, question, caption(),
                              MessageBox::YesNo | MessageBox::IconQuestion) != MessageBox::IdYes)
        return false;
    library_.remove(id);
    unkept_.erase(id);
    list_->removeItem(list_->currentIndex());
    list_->setCurrentIndex(0);
    // Set by hand, because setCurrentIndex() does not emit activated and the old index may now
    // name another item.
    lastChoice_ = 0;
    return true;
}

bool OwnPictures::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !chosenId().isEmpty()) {
        removeChosen();
        // The key is consumed even when the player answers no.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void OwnPictures::showContextMenu(const QPoint& at) {
    if (chosenId().isEmpty())
        return;
    QMenu menu(list_);
    menu.addAction(tr("Remove “%1” from your pictures").arg(list_->currentText()), this,
                   [this] { removeChosen(); });
    menu.exec(list_->mapToGlobal(at));
}
