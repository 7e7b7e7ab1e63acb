#pragma once
// The new game dialog: tile shape, background and tile size. Play stores the
// choice in GameSetup as a custom level (mode 0); Cancel changes nothing.
#include <QDialog>
#include <memory>

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewGameDialog(QWidget* owner);
    ~NewGameDialog() override;

private:
    struct Controls;
    std::unique_ptr<Controls> controls_;
};
