/*
 * Keeps a button's state and pictures, while a ButtonWidget created on the frame's window is what
 * appears on screen. A press, release or leave changes the state and asks for a repaint, and the
 * picture is then chosen from state and toggle. A release also queues the command to the frame.
 * Until create succeeds there is no widget, and the setters that need one do nothing.
 */
#include "app/ShapedButton.h"

#include "app/AppFrame.h"
#include "app/ButtonWidget.h"

#include <QMetaObject>

// Defined here, where ButtonWidget is a complete type, because the unique_ptr member needs that to
// delete it.
ShapedButton::ShapedButton() = default;

ShapedButton::~ShapedButton() {
    destroyWidget();
}

void ShapedButton::destroyWidget() {
    if (!widget_)
        return;
    widget_->detach();
    widget_.reset();
}

bool ShapedButton::create(AppFrame& frame, const Rect& rect, int commandId,
                          const ButtonImageSet* images, const QRegion& region,
                          std::optional<QRegion> parentRepaint) {
    // Creating again replaces the earlier widget. The pictures are copied, so the caller's set
    // need not outlive the call; null gives an empty set.
    destroyWidget();
    images_ = images ? *images : ButtonImageSet{};
    frame_ = &frame;
    rect_ = rect;
    commandId_ = commandId;
    parentRepaint_ = std::move(parentRepaint);
    state_ = ButtonState::Normal;
    QWidget* parent = frame.window();
    if (!parent)
        return false;
    widget_ = std::make_unique<ButtonWidget>(*this, parent);
    widget_->place(QRect(rect.left, rect.top, rect.width(), rect.height()), region, frame.zoom());
    widget_->hide();
    return true;
}

bool ShapedButton::createToggle(AppFrame& frame, const Rect& rect, int commandId,
                                const ButtonImageSet* images, const ButtonImageSet* toggleImages,
                                bool toggled, const QRegion& region,
                                std::optional<QRegion> parentRepaint) {
    // The toggle is set after create, so the widget starts hidden with the right picture. Without
    // toggle images both toggle states show the normal set.
    const bool created = create(frame, rect, commandId, images, region, std::move(parentRepaint));
    toggled_ = toggled;
    if (toggleImages) {
        hasToggleImages_ = true;
        toggleImages_ = *toggleImages;
    }
    return created;
}

void ShapedButton::setImages(const ButtonImageSet& images) {
    images_ = images;
    repaint();
}

void ShapedButton::setEnabled(bool enabled) {
    if (!widget_)
        return;
    widget_->setEnabled(enabled);
    // Enabling returns to Normal, so a press in progress does not survive it.
    state_ = enabled ? ButtonState::Normal : ButtonState::Disabled;
    widget_->update();
}

void ShapedButton::setToggled(bool toggled) {
    if (toggled_ == toggled)
        return;
    toggled_ = toggled;
    repaint();
}

void ShapedButton::setVisible(bool visible) {
    if (widget_)
        widget_->setVisible(visible);
}

void ShapedButton::setTooltip(const QString& text) {
    if (widget_)
        widget_->setToolTip(text);
}

void ShapedButton::setAccessibleText(const QString& name, const QString& description) {
    if (!widget_)
        return;
    widget_->setAccessibleName(name);
    widget_->setAccessibleDescription(description);
}

void ShapedButton::setKeyboardFocus(bool focused) {
    if (widget_)
        widget_->setKeyboardFocus(focused);
}

QRegion ShapedButton::shapeInParent() const {
    if (!widget_)
        return {};
    const QRect& rect = widget_->gameRect();
    const QRegion& shape = widget_->gameShape();
    // An empty shape stands for the whole rectangle. Otherwise the shape moves from the button's
    // origin to its place: with the button at (100, 50), its pixel (3, 4) becomes (103, 54).
    return shape.isEmpty() ? QRegion(rect) : shape.translated(rect.topLeft());
}

bool ShapedButton::isVisible() const {
    // isHidden tells whether the button itself was hidden; Qt's isVisible would also be false
    // whenever the parent window is not showing.
    return widget_ && !widget_->isHidden();
}

bool ShapedButton::isEnabled() const {
    return widget_ && widget_->isEnabled();
}

QWidget* ShapedButton::widget() const {
    return widget_.get();
}

const Picture& ShapedButton::currentPicture() const {
    const ButtonImageSet& set = hasToggleImages_ && toggled_ ? toggleImages_ : images_;
    return set[state_];
}

void ShapedButton::press() {
    state_ = ButtonState::Pressed;
    repaint();
}

// The command arrives after the release has been handled and the repaint asked for.
void ShapedButton::release() {
    AppFrame* frame = frame_;
    const int id = commandId_;
    const auto control = reinterpret_cast<std::intptr_t>(this);
    // The queued call holds copies of the frame, id and control value, so it never reads this
    // button when it runs. By then the toggle below has flipped, and a handler sees the new value.
    QMetaObject::invokeMethod(
        frame->window(), [frame, id, control] { frame->dispatchCommand(id, 0, control); },
        Qt::QueuedConnection);
    state_ = ButtonState::Normal;
    toggled_ = !toggled_;
    repaint();
}

void ShapedButton::leave() {
    // Only a press is cancelled; a disabled button stays Disabled when the pointer leaves.
    if (state_ != ButtonState::Pressed)
        return;
    state_ = ButtonState::Normal;
    repaint();
}

void ShapedButton::repaint() {
    // A given parent region is repainted in place of the widget alone.
    if (parentRepaint_ && frame_)
        frame_->invalidateRegion(*parentRepaint_);
    else if (widget_)
        widget_->update();
}
