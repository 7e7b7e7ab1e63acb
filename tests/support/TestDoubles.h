#pragma once
// Stand-ins that tests give the game instead of real boxes, dialogs and sound.
#include "core/MillisecondClock.h"
#include "platform/Prompter.h"
#include "platform/SoundPlayer.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

// Answers message boxes from a queue (IdOk when empty) and records each one.
class ScriptedPrompter : public Prompter {
  public:
    struct Box {
        QString text;
        QString caption;
        unsigned type = 0;
        bool centred = false;
    };

    int messageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned type) override;
    int centredMessageBox(QWidget* owner, const QString& text, const QString& caption,
                          unsigned type) override;
    // Runs onDialog (if set) with the dialog, then returns the next dialog answer
    // (QDialog::Rejected when none is queued); the dialog is never shown.
    int execDialog(QDialog& dialog) override;

    std::deque<int> answers;
    std::deque<int> dialogAnswers;
    std::function<void(QDialog&)> onDialog;
    std::vector<Box> boxes;
    int dialogsRun = 0;

  private:
    int nextAnswer();
};

class RecordingSoundPlayer : public SoundPlayer {
  public:
    struct Play {
        int id;
        bool async;
    };
    bool play(int resourceId, bool async) override {
        plays.push_back({resourceId, async});
        return true;
    }
    std::vector<Play> plays;
};

class ManualClock : public MillisecondClock {
  public:
    long long now() const override { return time; }
    long long time = 0;
};

// A settings file path inside a fresh temporary folder.
class TempSettingsFile {
  public:
    TempSettingsFile();
    QString path() const;
    QString folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};
