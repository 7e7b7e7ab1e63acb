#pragma once
// The options dialog: four scramble counts (1 to 100), help at start, mute at
// start, animation effects. OK writes every setting and saves; Cancel writes nothing.
#include <QDialog>
#include <memory>

class Settings;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Settings& settings, QWidget* owner);
    ~OptionsDialog() override;

private:
    struct Controls;
    Settings& settings_;
    std::unique_ptr<Controls> controls_;
};
