#pragma once
// What the completion picture says of a solve: the level's best time and
// fewest moves, whether this solve set one or was helped, and a last line with
// the game's code and the days in a row of the day's puzzle. Worded from the
// session's report and drawn in a panel over the board's lower part.
#include "core/Geometry.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <string>
#include <vector>

class Canvas;
struct SolveReport;

class CompletionNotes {
    Q_DECLARE_TR_FUNCTIONS(CompletionNotes)
  public:
    void show(const SolveReport& report);
    void clear();

    const std::vector<std::string>& lines() const { return lines_; }
    // The last line in the panel: the days in a row of the day's puzzle, and the game's code.
    const std::string& footer() const { return footer_; }
    void draw(Canvas& dc, Point boardOrigin) const;

  private:
    static QFont fittingFont(const std::string& text, int pixelSize, int width);
    static QString newsOf(const SolveReport& report);
    static QString footerOf(const SolveReport& report);

    std::vector<std::string> lines_;
    std::string footer_;
};
