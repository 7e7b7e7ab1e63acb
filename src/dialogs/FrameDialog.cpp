/*
 * Builds the framing dialog around a preview that owns the frame; the dialog keeps the full
 * picture and no frame of its own. Each frameChanged signal from the preview leads to a fresh cut
 * from that picture, shown in the small label. The caller's final picture comes from the same cut
 * at another size, so both show the same square.
 */
#include "dialogs/FrameDialog.h"

#include "dialogs/FramePreview.h"
#include "platform/PictureImport.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrameDialog::FrameDialog(const QImage& picture, const QString& name, QWidget* owner)
    : QDialog(owner), picture_(picture) {
    setWindowTitle(tr("Frame your picture"));
    auto* layout = new QVBoxLayout(this); // every widget here is owned by the dialog
    auto* hint = new QLabel(
        //: %1 is the picture's file name. Shift, +, − and Home are keys.
        tr("Choose the square of “%1” to play. Drag the frame, or move it with the "
           "arrow keys (Shift: faster); + and − or the mouse wheel change its size, "
           "Home centres it.")
            .arg(name),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* row = new QHBoxLayout;
    preview_ = new FramePreview(picture_, this);
    row->addWidget(preview_, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("The board:"), this));
    result_ = new QLabel(this);
    result_->setFixedSize(kResultSide, kResultSide);
    side->addWidget(result_);
    side->addStretch();
    row->addLayout(side);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(preview_, &FramePreview::frameChanged, this, &FrameDialog::showResult);
    // The preview set its first frame before the signal was connected, so the first result has to
    // be drawn by hand.
    showResult();
    // With the focus here the arrow keys move the frame as soon as the dialog opens.
    preview_->setFocus();
}

QRect FrameDialog::frame() const {
    return preview_->frame().rect();
}

QImage FrameDialog::framedPicture(int side) const {
    // The cut is taken from the full picture, not from the preview's reduced copy, so a large side
    // keeps its detail.
    return PictureImport::cut(picture_, frame(), side);
}

void FrameDialog::showResult() {
    result_->setPixmap(QPixmap::fromImage(framedPicture(kResultSide)));
}
