/*
 * Keeps one accessible object per id for what a window draws, and reports changes through Qt's
 * accessibility events. The first set of an id creates its object and registers it with Qt; later
 * calls only update its area and text. Entries stay until the destructor, so an emptied text is
 * what hides a readout, and both shown and focused skip such entries.
 */
#include "app/CanvasReadouts.h"

#include "app/AccessibleReadout.h"

#include <QAccessible>
#include <QWidget>

namespace {
QAccessible::Role roleOf(ReadoutRole role) {
    switch (role) {
    case ReadoutRole::Notice:
        return QAccessible::Notification;
    case ReadoutRole::Board:
        return QAccessible::Graphic;
    case ReadoutRole::Text:
        break;
    }
    return QAccessible::StaticText;
}
} // namespace

CanvasReadouts::CanvasReadouts(QWidget& window) : window_(window) {}

CanvasReadouts::~CanvasReadouts() {
    // The readouts belong to Qt's cache, so they are deleted through their ids and not with
    // delete.
    for (const Entry& entry : entries_)
        QAccessible::deleteAccessibleInterface(entry.accessibleId);
}

CanvasReadouts::Entry* CanvasReadouts::find(int id) {
    for (Entry& entry : entries_)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

const CanvasReadouts::Entry* CanvasReadouts::find(int id) const {
    return const_cast<CanvasReadouts*>(this)->find(id);
}

void CanvasReadouts::tell(AccessibleReadout* readout, int event) const {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent told(readout, QAccessible::Event(event));
    QAccessible::updateAccessibility(&told);
}

// The role counts only when the id is new; a later call with another role leaves the readout's
// role as it was.
void CanvasReadouts::set(int id, ReadoutRole role, const QRect& area, const QString& text) {
    Entry* entry = find(id);
    if (!entry) {
        auto* readout = new AccessibleReadout(window_, roleOf(role)); // owned by Qt's cache
        const QAccessible::Id accessibleId = QAccessible::registerAccessibleInterface(readout);
        entries_.push_back({id, accessibleId, readout});
        // Taken again after push_back, which may move the entries and leave older pointers into
        // the vector dangling.
        entry = &entries_.back();
    }
    AccessibleReadout* readout = entry->readout;
    readout->setArea(area);
    // The area is already stored here, so a readout that only moves sends no event.
    if (readout->text() == text)
        return;
    const bool appears = readout->text().isEmpty();
    readout->setText(text);
    // From "" to "A" sends show, reorder and name changed; from "A" to "B" only name changed; from
    // "A" to "" hide and reorder.
    if (appears || text.isEmpty()) {
        tell(readout, text.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        if (QAccessible::isActive()) {
            QAccessibleEvent reorder(&window_, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reorder);
        }
    }
    if (!text.isEmpty())
        tell(readout, QAccessible::NameChanged);
}

void CanvasReadouts::focus(int id) {
    if (id == focused_)
        return;
    if (Entry* old = find(focused_))
        old->readout->setFocused(false);
    focused_ = id;
    if (Entry* now = find(id)) {
        now->readout->setFocused(true);
        tell(now->readout, QAccessible::Focus);
    }
}

void CanvasReadouts::clear() {
    // Drops the focus while the texts are still there; the loop then hides the readouts but keeps
    // their entries for reuse.
    focus(-1);
    for (Entry& entry : entries_)
        set(entry.id, ReadoutRole::Text, QRect(), QString());
}

QString CanvasReadouts::text(int id) const {
    const Entry* entry = find(id);
    return entry ? entry->readout->text() : QString();
}

std::vector<QAccessibleInterface*> CanvasReadouts::shown() const {
    std::vector<QAccessibleInterface*> out;
    for (const Entry& entry : entries_)
        if (!entry.readout->text().isEmpty())
            out.push_back(entry.readout);
    return out;
}

QAccessibleInterface* CanvasReadouts::focused() const {
    const Entry* entry = find(focused_);
    return entry && !entry->readout->text().isEmpty() ? entry->readout : nullptr;
}
