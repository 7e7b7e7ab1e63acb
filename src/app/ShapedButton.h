#pragma once
// A child of the main window clipped to a region, with a picture per state,
// a tooltip and the hand cursor. Left button only: press, slide off (cancels),
// slide back (presses again), release (clicks). A click is posted to the frame
// as a command (id, 0, the button as control).
#include "app/ButtonImageSet.h"
#include "core/Geometry.h"

#include <QRegion>
#include <QString>
#include <memory>
#include <optional>

class AppFrame;
class ButtonWidget;

class ShapedButton {
  public:
    ShapedButton();
    ~ShapedButton();
    ShapedButton(const ShapedButton&) = delete;
    ShapedButton& operator=(const ShapedButton&) = delete;

    // Created hidden. The region is in the button's own coordinates; the
    // repaint region, if any, in the parent's client coordinates.
    bool create(AppFrame& frame, const Rect& rect, int commandId, const ButtonImageSet* images,
                const QRegion& region, std::optional<QRegion> parentRepaint = std::nullopt);
    bool createToggle(AppFrame& frame, const Rect& rect, int commandId,
                      const ButtonImageSet* images, const ButtonImageSet* toggleImages,
                      bool toggled, const QRegion& region,
                      std::optional<QRegion> parentRepaint = std::nullopt);

    // New pictures for the states (not the toggled ones), shown at once.
    void setImages(const ButtonImageSet& images);
    void setEnabled(bool enabled);
    // A toggle's state set from elsewhere (its key), shown at once.
    void setToggled(bool toggled);
    void setVisible(bool visible);
    void setTooltip(const QString& text);
    // What a screen reader says of the button.
    void setAccessibleText(const QString& name, const QString& description);
    // The screen's own keyboard focus is on the button: a screen reader hears of it.
    void setKeyboardFocus(bool focused);

    ButtonState state() const { return state_; }
    bool isToggled() const { return toggled_; }
    bool isVisible() const;
    bool isEnabled() const;
    int commandId() const { return commandId_; }
    QWidget* widget() const;
    // The button's shape in its parent's client pixels; empty before create.
    QRegion shapeInParent() const;
    // The picture shown for the current state and toggle.
    const Picture& currentPicture() const;

  private:
    friend class ButtonWidget;
    void press();
    void release(); // over the button: clicks
    void leave();   // pointer left: a press is cancelled
    void repaint();
    void destroyWidget();

    std::unique_ptr<ButtonWidget> widget_;
    AppFrame* frame_ = nullptr;
    ButtonImageSet images_;
    ButtonImageSet toggleImages_;
    bool hasToggleImages_ = false;
    bool toggled_ = false;
    ButtonState state_ = ButtonState::Normal;
    Rect rect_;
    int commandId_ = 0;
    std::optional<QRegion> parentRepaint_;
};
