#pragma once
// A message box that places itself over the middle of the window in front
// (else its owner) just before it first appears, once its size is known.
#include <QMessageBox>

class CentredMessageBox : public QMessageBox {
    Q_OBJECT
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* foregroundWindow() const;
    void centreOver(const QWidget& foreground);
};
