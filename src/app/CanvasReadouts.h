#pragma once
// The readouts of the main window's canvas (see AccessibleReadout), keyed by
// a screen's own ids. A readout with no text is left out of the window's
// accessible children. Changes are told to a screen reader when one listens.
#include <QRect>
#include <QString>
#include <vector>

class AccessibleReadout;
class QAccessibleInterface;
class QWidget;

enum class ReadoutRole { Text, Notice, Board };

class CanvasReadouts {
  public:
    explicit CanvasReadouts(QWidget& window);
    ~CanvasReadouts();
    CanvasReadouts(const CanvasReadouts&) = delete;
    CanvasReadouts& operator=(const CanvasReadouts&) = delete;

    // The area is in game pixels. Nothing is told when nothing changed.
    void set(int id, ReadoutRole role, const QRect& area, const QString& text);
    // The readout a screen reader's focus is on; -1 for none.
    void focus(int id);
    void clear();

    QString text(int id) const;
    // Those with text, in the order their ids were first set.
    std::vector<QAccessibleInterface*> shown() const;
    QAccessibleInterface* focused() const;

  private:
    struct Entry {
        int id;
        unsigned accessibleId;
        AccessibleReadout* readout; // owned by Qt's cache of interfaces
    };
    Entry* find(int id);
    const Entry* find(int id) const;
    void tell(AccessibleReadout* readout, int event) const;

    QWidget& window_;
    std::vector<Entry> entries_;
    int focused_ = -1;
};
