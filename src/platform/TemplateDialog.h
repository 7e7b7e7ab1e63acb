#pragma once
// A modal dialog laid out from a table of controls in dialog units, the way
// dialog templates describe them: x pixels = units x baseX / 4, y pixels =
// units x baseY / 8, with the base units taken from the dialog font's average
// character width and height. Thin border, no title bar. An owner shown
// enlarged (a window that sets its "windowZoom" property) keeps the dialog at
// its own size, where it stands relative to the owner's centre at 1×; a dialog
// that would reach past the owner's edge at 1× moves back inside it.
// A text longer than its control (another language's) widens the control and
// moves what stands right of it, or wraps a label onto more lines and moves
// what stands below it: the dialog grows, nothing is cut.
// From the keyboard, Tab walks the controls in reading order, Return presses
// the focused button (or the default one) and Escape cancels.
#include <QDialog>
#include <QFont>
#include <QPoint>
#include <map>
#include <span>
#include <vector>

enum class ControlKind {
    DefaultButton,
    Button,
    GroupBox,
    Label,
    CentredLabel,
    Slider,
    CheckBox,
    ComboBox,
    LineEdit
};

struct ControlEntry {
    int id; // -1 for controls the code never asks for
    ControlKind kind;
    const char* text;        // English, translated in the template's context when shown
    int x, y, width, height; // dialog units
};

struct DialogTemplateData {
    int x, y, width, height; // dialog units; x, y relative to the owner's client area
    std::span<const ControlEntry> controls;
    const char* context; // where the texts are translated (QT_TRANSLATE_NOOP's context)
};

class TemplateDialog : public QDialog {
    Q_OBJECT
  public:
    TemplateDialog(const DialogTemplateData& layout, QWidget* owner);

    QWidget* control(int id) const; // null for an unknown id
    template <typename T> T* control(int id) const { return qobject_cast<T*>(control(id)); }
    // Dialog units to pixels with this dialog's base units.
    int unitsToPixelsX(int units) const { return units * baseX_ / 4; }
    int unitsToPixelsY(int units) const { return units * baseY_ / 8; }

    static QFont dialogFont();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Makes room for every text; again after filling lists or changing texts.
    void fitTexts();

  private:
    QWidget* makeControl(const ControlEntry& entry);
    QString textOf(const ControlEntry& entry) const;
    struct PlacedControl {
        const ControlEntry* entry;
        QWidget* widget;
    };
    void widenAt(int cutX, int extra);
    void deepenAt(int cutY, int extra);
    void orderFocusByPlace(const std::vector<PlacedControl>& placed);
    void nameUnlabelledControls(const std::vector<PlacedControl>& placed);
    QPoint placeOver(const QWidget& owner, QPoint offset) const;

    const char* context_;
    int baseX_ = 6;
    int baseY_ = 13;
    std::map<int, QWidget*> controls_;
    std::vector<PlacedControl> placed_;
};
