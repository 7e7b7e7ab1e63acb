#pragma once
// Where a part below the screen tells the player of a failure: a box with a
// text, a caption and a type, placed where the system puts it. The screen's
// Prompter is one; a test may record them instead.
#include <QString>

namespace MessageBox {
// Box types, combined with |.
constexpr unsigned Ok = 0x00;
constexpr unsigned YesNo = 0x04;
constexpr unsigned IconError = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconWarning = 0x30;
// Answers.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdYes = 6;
constexpr int IdNo = 7;
} // namespace MessageBox

class Notifier {
  public:
    virtual ~Notifier() = default;
    virtual void notify(const QString& text, const QString& caption, unsigned type) = 0;
};
