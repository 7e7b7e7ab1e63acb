#pragma once
// How the game writes on its panels, the same on the game screen and in the
// dialogs that show its figures: one bold face, and the clock as "hh:mm:ss".
#include <QFont>
#include <string>

class PanelText {
  public:
    // Every text the game screen writes: bold, at a pixel size.
    static QFont font(int pixelSize);
    // "hh:mm:ss", hours growing past two digits.
    static std::string clock(int seconds);
};
