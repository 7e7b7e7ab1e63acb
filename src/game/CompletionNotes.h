#pragma once
// What the completion picture says of records: the level's best time and
// fewest moves, and whether this solve set one or was helped. A solve is
// recorded once; the notes are drawn in a panel over the board's lower part.
#include "core/Geometry.h"

#include <QFont>
#include <string>
#include <vector>

class Canvas;
class Settings;

class CompletionNotes {
  public:
    // Submits a solve without help for the records under key (a helped one
    // sets none) and words the outcome; only the first call of a level counts.
    void recordSolve(Settings& settings, const std::string& key, int seconds, int moves,
                     bool assisted);
    void clear();

    const std::vector<std::string>& lines() const { return lines_; }
    // A last line in the panel: the game's code, and the days in a row of the day's puzzle.
    void setFooter(std::string text) { footer_ = std::move(text); }
    const std::string& footer() const { return footer_; }
    void draw(Canvas& dc, Point boardOrigin) const;

  private:
    static QFont fittingFont(const std::string& text, int pixelSize, int width);

    std::vector<std::string> lines_;
    std::string footer_;
    bool recorded_ = false;
};
