#pragma once
// Any key stops the solution being shown, and does nothing else. Qt asks
// about a key (ShortcutOverride) before it delivers it, so the key that
// stopped the solution still arrives as a press: that press, its repeats and,
// for a held modifier, the keys pressed with it are swallowed until it is let go.
#include <QObject>

#include <functional>

class SolutionKeyStop : public QObject {
  public:
    SolutionKeyStop(std::function<bool()> solving, std::function<void()> stop)
        : solving_(std::move(solving)), stop_(std::move(stop)) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool stillStopping(int key) const;
    static bool isModifier(int key);

    std::function<bool()> solving_;
    std::function<void()> stop_;
    int stoppingKey_ = 0;
};
