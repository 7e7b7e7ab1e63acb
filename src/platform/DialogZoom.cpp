#include "platform/DialogZoom.h"

#include "platform/DialogZoomStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
const char* const kWindowZoom = "windowZoom";
const char* const kDialogZoom = "dialogZoom";

int windowZoomOf(const QWidget& window) {
    return std::max(1, window.property(kWindowZoom).toInt());
}

bool isDialog(const QWidget& widget) {
    return widget.isWindow() &&
           (qobject_cast<const QDialog*>(&widget) || widget.windowType() == Qt::Dialog);
}

QRect scaled(const QRect& r, int zoom) {
    return QRect(r.topLeft() * zoom, r.size() * zoom);
}
} // namespace

void DialogZoom::install() {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || application->findChild<DialogZoom*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new DialogZoom(application)); // owned by the application
    QApplication::setStyle(new DialogZoomStyle);                  // owned by the application
}

int DialogZoom::zoomOf(const QWidget* widget) {
    // A popup (a list's drop-down) belongs to the dialog of the widget that opened it.
    for (const QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        const QVariant zoom = window->property(kDialogZoom);
        if (zoom.isValid())
            return std::max(1, zoom.toInt());
    }
    return 1;
}

QFont DialogZoom::enlarged(const QFont& font, int zoom) {
    QFont out = font;
    if (font.pixelSize() > 0)
        out.setPixelSize(font.pixelSize() * zoom);
    else
        out.setPointSizeF(font.pointSizeF() * zoom);
    return out;
}

// Before Qt places a dialog and before a message box measures itself: the
// show event comes before either, and before the window is on the screen.
bool DialogZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    if (!isDialog(widget) || widget.property(kDialogZoom).isValid())
        return false;
    QWidget* window = windowUnder(widget);
    if (!window)
        return false;
    if (!widget.parentWidget() && widget.windowHandle() && window->windowHandle() &&
        !widget.windowHandle()->transientParent())
        widget.windowHandle()->setTransientParent(window->windowHandle());
    // A dialog placed by its own code stands over its owner's middle.
    const QWidget& over = widget.parentWidget() ? *widget.parentWidget()->window() : *window;
    apply(widget, over, windowZoomOf(*window));
    return false;
}

// The zoomed window under the owner, however many dialogs deep (a box or a
// dialog opened from a dialog), else any zoomed window showing.
QWidget* DialogZoom::windowUnder(const QWidget& dialog) {
    if (dialog.parentWidget()) {
        for (QWidget* window = dialog.parentWidget()->window(); window;
             window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
            if (window->property(kWindowZoom).isValid())
                return window;
        return nullptr;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() && window->property(kWindowZoom).isValid())
            return window;
    return nullptr;
}

void DialogZoom::apply(QWidget& dialog, const QWidget& window, int zoom) {
    const std::vector<HeaderSizes> headers =
        zoom > 1 ? headerSizes(dialog) : std::vector<HeaderSizes>();
    dialog.setProperty(kDialogZoom, zoom);
    if (zoom == 1)
        return;
    enlargeFonts(dialog, zoom);
    // Widgets keep sizes measured with the style: they measure again.
    QEvent styleChange(QEvent::StyleChange);
    for (QWidget* child : dialog.findChildren<QWidget*>())
        QCoreApplication::sendEvent(child, &styleChange);
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        enlargeIcon(*box, zoom);
    enlargeGeometry(dialog, window, zoom);
    enlargeHeaders(headers, zoom);
}

// The columns and rows of a table, as its code sized them (to their texts at
// 1×), taken before anything grows: a header follows the style's new sizes on
// its own, and those the code set must grow by the zoom alone.
std::vector<DialogZoom::HeaderSizes> DialogZoom::headerSizes(const QWidget& dialog) {
    std::vector<HeaderSizes> out;
    for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        HeaderSizes sizes{header, {}, 0};
        const auto styleDefault = header->orientation() == Qt::Horizontal
                                      ? QStyle::PM_HeaderDefaultSectionSizeHorizontal
                                      : QStyle::PM_HeaderDefaultSectionSizeVertical;
        if (header->defaultSectionSize() !=
            header->style()->pixelMetric(styleDefault, nullptr, header))
            sizes.defaultSize = header->defaultSectionSize();
        for (int i = 0; i < header->count(); ++i)
            sizes.sections.push_back(header->sectionSize(i));
        out.push_back(std::move(sizes));
    }
    return out;
}

void DialogZoom::enlargeHeaders(const std::vector<HeaderSizes>& headers, int zoom) {
    for (const HeaderSizes& sizes : headers) {
        if (sizes.defaultSize > 0)
            sizes.header->setDefaultSectionSize(sizes.defaultSize * zoom);
        for (size_t i = 0; i < sizes.sections.size(); ++i)
            sizes.header->resizeSection(int(i), sizes.sections[i] * zoom);
    }
}

// The style's picture at the larger size where it has one; else the one it
// shows at 1×, each pixel a square of the zoom, as the game's window shows its own.
void DialogZoom::enlargeIcon(QMessageBox& box, int zoom) {
    if (box.icon() == QMessageBox::NoIcon)
        return;
    const QPixmap atOne = box.iconPixmap();
    box.setIcon(box.icon());
    const QPixmap picture = box.iconPixmap();
    if (!atOne.isNull() && picture.width() < atOne.width() * zoom)
        box.setIconPixmap(
            atOne.scaled(atOne.size() * zoom, Qt::KeepAspectRatio, Qt::FastTransformation));
}

// Every font set on the dialog or on one of its widgets, measured before any
// changes, so a widget that inherits part of its font is not enlarged twice.
// A widget under a style sheet keeps the font it was polished with rather
// than following its dialog's: it is given its own.
void DialogZoom::enlargeFonts(QWidget& dialog, int zoom) {
    std::vector<std::pair<QWidget*, QFont>> fonts{{&dialog, dialog.font()}};
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (child->testAttribute(Qt::WA_SetFont) || child->testAttribute(Qt::WA_StyleSheet))
            fonts.emplace_back(child, child->font());
    for (auto& [widget, font] : fonts)
        widget->setFont(enlarged(font, zoom));
    for (QComboBox* list : dialog.findChildren<QComboBox*>())
        list->view()->window()->setProperty(kDialogZoom, zoom);
}

// A layout sizes its dialog from the larger fonts; a dialog laid out by hand
// has its controls moved and sized here. A dialog placed by its own code
// keeps its place relative to the window's centre, enlarged.
void DialogZoom::enlargeGeometry(QWidget& dialog, const QWidget& window, int zoom) {
    if (!dialog.layout())
        for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->setGeometry(scaled(child->geometry(), zoom));
    const QScreen* screen = window.screen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(QPoint(0, 0), dialog.size() * zoom);
    // Laid out by hand, it needs all of its size; with a layout, the screen may
    // limit it, frame and all (the dialog's own frame is not known before it
    // shows: the window's stands in for it).
    const QSize frame = window.frameGeometry().size() - window.size();
    if (dialog.minimumSize() == dialog.maximumSize())
        dialog.setFixedSize(dialog.size() * zoom);
    else if (dialog.testAttribute(Qt::WA_Resized))
        dialog.resize((dialog.size() * zoom).boundedTo(area.size() - frame));
    if (!dialog.testAttribute(Qt::WA_Moved))
        return; // Qt centres it over its owner next
    dialog.move(placed(dialog.pos(), dialog.size(), window.mapToGlobal(window.rect().center()),
                       zoom, area));
}

QPoint DialogZoom::placed(QPoint at, QSize zoomedSize, QPoint windowCentre, int zoom,
                          const QRect& area) {
    const QPoint wanted = windowCentre + (at - windowCentre) * zoom;
    const int right = std::max(area.left(), area.right() + 1 - zoomedSize.width());
    const int bottom = std::max(area.top(), area.bottom() + 1 - zoomedSize.height());
    return {std::clamp(wanted.x(), area.left(), right), std::clamp(wanted.y(), area.top(), bottom)};
}
