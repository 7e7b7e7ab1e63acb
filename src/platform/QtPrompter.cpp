/*
 * Turns the packed type number of a message box into Qt buttons and an icon, shows the box modally
 * and turns the button pressed back into a MessageBox id. Both box methods share run and differ
 * only in the box class they build. Each public call asks canShowWindows before it creates or runs
 * a widget, since a widget made without a QApplication aborts the program; when the answer is no,
 * the text goes to stderr instead.
 */
#include "platform/QtPrompter.h"

#include "platform/CentredMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <cstdio>

namespace {
// The low four bits of a type choose the buttons and the next four the icon: 0x43 splits into
// 0x03, Yes/No/Cancel, and 0x40, the information icon.
constexpr unsigned kButtonsMask = 0x0F;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kOkCancel = 0x01;
constexpr unsigned kYesNoCancel = 0x03;
constexpr unsigned kIconInformation = 0x40;

QMessageBox::Icon iconOf(unsigned type) {
    switch (type & kIconMask) {
    case MessageBox::IconError:
        return QMessageBox::Critical;
    case MessageBox::IconQuestion:
        return QMessageBox::Question;
    case MessageBox::IconWarning:
        return QMessageBox::Warning;
    case kIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A code not listed gets a lone OK button; defaultAnswer likewise gives IdOk for it, so the two
// must change together.
QMessageBox::StandardButtons buttonsOf(unsigned type) {
    switch (type & kButtonsMask) {
    case kOkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case kYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBox::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Escape counts as Cancel where there is one and as No in a Yes/No box, so callers get IdCancel or
// IdNo for a dismissed question.
int answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageBox::IdYes;
    case QMessageBox::No:
        return MessageBox::IdNo;
    case QMessageBox::Cancel:
        return MessageBox::IdCancel;
    default:
        return MessageBox::IdOk;
    }
}
} // namespace

bool QtPrompter::canShowWindows() {
    // The cast also fails for a plain QCoreApplication or QGuiApplication, neither of which can
    // carry widgets.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

int QtPrompter::defaultAnswer(unsigned type) {
    const unsigned buttons = type & kButtonsMask;
    return buttons == MessageBox::YesNo || buttons == kYesNoCancel ? MessageBox::IdYes
                                                                   : MessageBox::IdOk;
}

int QtPrompter::unansweredBox(const QString& text, const QString& caption, unsigned type) {
    std::fprintf(stderr, "zelvo: %s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
    return defaultAnswer(type);
}

int QtPrompter::run(QMessageBox& box, const QString& text, const QString& caption, unsigned type) {
    box.setText(text);
    box.setWindowTitle(caption);
    box.setIcon(iconOf(type));
    box.setStandardButtons(buttonsOf(type));
    // As the first button of a question, Yes answers Return.
    if (box.standardButtons() & QMessageBox::Yes)
        box.setDefaultButton(QMessageBox::Yes);
    return answerOf(box.exec());
}

int QtPrompter::messageBox(QWidget* owner, const QString& text, const QString& caption,
                           unsigned type) {
    if (!canShowWindows())
        return unansweredBox(text, caption, type);
    QMessageBox box(owner);
    return run(box, text, caption, type);
}

int QtPrompter::centredMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                  unsigned type) {
    if (!canShowWindows())
        return unansweredBox(text, caption, type);
    CentredMessageBox box(owner);
    return run(box, text, caption, type);
}

int QtPrompter::execDialog(QDialog& dialog) {
    if (!canShowWindows())
        return QDialog::Rejected;
    return dialog.exec();
}
