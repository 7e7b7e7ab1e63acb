/*
 * Lets a test see what the application sends to its listeners, in which order and with which
 * values. The overrides end in note(), which adds one line of text to a string list owned by the
 * test, so that list must outlive the listener. Commands and paint rectangles are also kept whole,
 * because the text leaves parts of them out.
 */
#pragma once
// A listener that writes every call into a shared log and answers with fixed values.
#include "app/EventListener.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct Command {
    int id;
    int notifyCode;
    std::intptr_t control;
};

class RecordingListener : public EventListener {
  public:
    RecordingListener(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}

    bool onClose() override { return note("close", mayClose); }
    bool onCommand(int id, int notifyCode, std::intptr_t control) override {
        commands.push_back({id, notifyCode, control});
        return note(QStringLiteral("command %1").arg(id), handled);
    }
    // r must point to a rectangle. While paintColour is unset nothing is drawn, so dc keeps what
    // it held before.
    bool onPaint(Canvas& dc, const Rect* r) override {
        paintRects.push_back(*r);
        if (paintColour)
            dc.fill(*r, *paintColour);
        return note("paint", true);
    }
    bool onMouseDown(unsigned k, unsigned x, unsigned y) override { return mouse("down", k, x, y); }
    bool onMouseDrag(unsigned k, unsigned x, unsigned y) override { return mouse("drag", k, x, y); }
    bool onMouseMove(unsigned k, unsigned x, unsigned y) override { return mouse("move", k, x, y); }
    bool onMouseUp(unsigned k, unsigned x, unsigned y) override { return mouse("up", k, x, y); }
    bool onShow(int command) override {
        return note(QStringLiteral("show %1").arg(command), false);
    }
    bool onTimer(int id, std::intptr_t param) override {
        return note(QStringLiteral("timer %1 %2").arg(id).arg(param), handled);
    }

    bool handled = false;
    bool mayClose = true;
    std::optional<Colour> paintColour;
    std::vector<Command> commands;
    std::vector<Rect> paintRects;

  private:
    bool note(const QString& what, bool answer) {
        log_ << name_ + ' ' + what;
        return answer;
    }
    // A left press at (100, 50) on a listener named l reads "l down 1 100,50". Tests compare these
    // strings exactly, so the format must not change.
    bool mouse(const char* what, unsigned keys, unsigned x, unsigned y) {
        return note(QStringLiteral("%1 %2 %3,%4").arg(what).arg(keys).arg(x).arg(y), handled);
    }

    QString name_;
    QStringList& log_;
};
