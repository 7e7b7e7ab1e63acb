#include "platform/TemplateDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The average width of the letters, as dialog base units are measured.
int averageCharWidth(const QFontMetrics& metrics) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

} // namespace

namespace {
// DejaVu Sans sets these labels wider, against its average letter, than the
// layouts were drawn for; measuring the units one pixel up keeps every text
// inside its control without touching the layouts.
constexpr int kTextPixels = 10;
constexpr int kLayoutPixels = 11;

QFont dejaVuSans(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}
} // namespace

QFont TemplateDialog::dialogFont() {
    return dejaVuSans(kTextPixels);
}

TemplateDialog::TemplateDialog(const DialogTemplateData& layout, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), context_(layout.context) {
    setFont(dialogFont());
    const QFontMetrics metrics(dejaVuSans(kLayoutPixels));
    baseX_ = std::max(1, averageCharWidth(metrics));
    baseY_ = std::max(1, metrics.height());
    setFixedSize(unitsToPixelsX(layout.width), unitsToPixelsY(layout.height));
    std::vector<PlacedControl> placed;
    for (const ControlEntry& entry : layout.controls) {
        QWidget* widget = makeControl(entry);
        placed.push_back({&entry, widget});
        const int height = entry.kind == ControlKind::ComboBox ? widget->sizeHint().height()
                                                               : unitsToPixelsY(entry.height);
        widget->setGeometry(unitsToPixelsX(entry.x), unitsToPixelsY(entry.y),
                            unitsToPixelsX(entry.width), height);
        if (entry.id >= 0)
            controls_[entry.id] = widget;
    }
    placed_ = placed;
    fitTexts();
    orderFocusByPlace(placed);
    nameUnlabelledControls(placed);
    const QPoint offset(unitsToPixelsX(layout.x), unitsToPixelsY(layout.y));
    move(owner ? placeOver(*owner, offset) : offset);
}

// A dialog measured in a font taller than its template was drawn for would
// reach past the owner's edge: it moves back inside as far as it fits.
QPoint TemplateDialog::placeOver(const QWidget& owner, QPoint offset) const {
    const int zoom = std::max(1, owner.property("windowZoom").toInt());
    const QSize atOne = owner.size() / zoom;
    const QPoint inside(std::clamp(offset.x(), 0, std::max(0, atOne.width() - width())),
                        std::clamp(offset.y(), 0, std::max(0, atOne.height() - height())));
    const QSize growth = owner.size() - atOne;
    return owner.mapToGlobal(inside + QPoint(growth.width() / 2, growth.height() / 2));
}

QString TemplateDialog::textOf(const ControlEntry& entry) const {
    return entry.text ? QCoreApplication::translate(context_, entry.text) : QString();
}

QWidget* TemplateDialog::makeControl(const ControlEntry& entry) {
    const QString text = textOf(entry);
    switch (entry.kind) {
    case ControlKind::DefaultButton:
    case ControlKind::Button: {
        auto* button = new QPushButton(text, this);
        button->setDefault(entry.kind == ControlKind::DefaultButton);
        // Return presses whichever button has the focus, so Cancel is never
        // answered with the default.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, this);
    case ControlKind::Label:
    case ControlKind::CentredLabel: {
        auto* label = new QLabel(text, this);
        label->setAlignment(entry.kind == ControlKind::CentredLabel
                                ? Qt::AlignHCenter | Qt::AlignTop
                                : Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setTickPosition(QSlider::NoTicks);
        return slider;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, this);
    case ControlKind::ComboBox: {
        // The template's height is that of the open list; the closed box keeps its own.
        auto* combo = new QComboBox(this);
        combo->setMaxVisibleItems(std::max(3, entry.height / 8));
        return combo;
    }
    case ControlKind::LineEdit:
        return new QLineEdit(text, this);
    }
    return new QWidget(this);
}

// Templates list controls in any order; Tab follows the page, top to bottom,
// then left to right.
void TemplateDialog::orderFocusByPlace(const std::vector<PlacedControl>& placed) {
    std::vector<PlacedControl> stops;
    for (const PlacedControl& control : placed)
        if (control.widget->focusPolicy() & Qt::TabFocus)
            stops.push_back(control);
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        return std::pair(a.entry->y, a.entry->x) < std::pair(b.entry->y, b.entry->x);
    });
    for (size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1].widget, stops[i].widget);
}

// A slider or list has no text of its own; the label left of it on the same
// row names it for screen readers.
void TemplateDialog::nameUnlabelledControls(const std::vector<PlacedControl>& placed) {
    for (const PlacedControl& unnamed : placed) {
        const ControlEntry& control = *unnamed.entry;
        if (control.kind != ControlKind::Slider && control.kind != ControlKind::ComboBox &&
            control.kind != ControlKind::LineEdit)
            continue;
        const ControlEntry* nearest = nullptr;
        for (const PlacedControl& candidate : placed) {
            const ControlEntry& label = *candidate.entry;
            const bool sameRow =
                label.y < control.y + control.height && control.y < label.y + label.height;
            if (label.kind == ControlKind::Label && label.text && sameRow &&
                label.x + label.width <= control.x && (!nearest || label.x > nearest->x))
                nearest = &label;
        }
        if (nearest)
            unnamed.widget->setAccessibleName(textOf(*nearest));
    }
}

namespace {
// The width a control's text needs; 0 for controls without text.
int neededWidth(const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text().isEmpty()
                   ? 0
                   : QFontMetrics(label->font()).horizontalAdvance(label->text());
    if (auto* button = qobject_cast<const QPushButton*>(&widget))
        return QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8;
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QComboBox*>(&widget))
        return widget.sizeHint().width();
    return 0;
}
} // namespace

// Labels wrap where they are wider than the dialog's other controls leave
// room for; everything else widens. Texts that fit leave the layout as drawn.
void TemplateDialog::fitTexts() {
    const int margin = unitsToPixelsX(7);
    for (const PlacedControl& control : placed_) {
        QWidget& widget = *control.widget;
        const int extra = neededWidth(widget) - widget.width();
        if (extra <= 0)
            continue;
        auto* label = qobject_cast<QLabel*>(&widget);
        if (label && widget.x() + widget.width() + extra > width() - margin) {
            label->setWordWrap(true);
            const int deeper = label->heightForWidth(widget.width()) - widget.height();
            if (deeper > 0)
                deepenAt(widget.y() + widget.height(), deeper);
            continue;
        }
        widenAt(widget.x() + widget.width(), extra);
    }
}

// Opens a column `extra` pixels wide at x = cutX: controls right of it move,
// controls across it widen, and so does the dialog.
void TemplateDialog::widenAt(int cutX, int extra) {
    for (const PlacedControl& control : placed_) {
        QRect place = control.widget->geometry();
        if (place.x() >= cutX)
            place.translate(extra, 0);
        else if (place.x() + place.width() >= cutX)
            place.setWidth(place.width() + extra);
        control.widget->setGeometry(place);
    }
    setFixedSize(width() + extra, height());
}

// Opens a row `extra` pixels high at y = cutY, as widenAt() does a column.
void TemplateDialog::deepenAt(int cutY, int extra) {
    for (const PlacedControl& control : placed_) {
        QRect place = control.widget->geometry();
        if (place.y() >= cutY)
            place.translate(0, extra);
        else if (place.y() + place.height() >= cutY)
            place.setHeight(place.height() + extra);
        control.widget->setGeometry(place);
    }
    setFixedSize(width(), height() + extra);
}

QWidget* TemplateDialog::control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
