/*
 * Gives the player help and reports how a level was solved. Hints and the solution both take their
 * moves from level_->hint(): a hint lights the move's line on a dimmed board, while the solution
 * plays one move per call of playNextSolutionMove for as long as solving_ is true. Either kind
 * first lands a move in flight. recordSolve builds completionNotes_ from the outcome and the
 * stored records, and drawCompletionNotes paints them.
 */
#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "core/Prompter.h"
#include "game/StoredRecords.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr float kDimmed = 0.4f;
constexpr int kHintMilliseconds = 2000;
// Below the completion picture, inside the board.
constexpr Rect kNotesBox{45, 332, 345, 396};
constexpr Colour kNotesText = rgb(250, 240, 210);
constexpr Colour kNotesHighlight = rgb(255, 214, 90);
constexpr int kSmallestNoteSize = 7;

// Packs the date into one number whose order is that of the calendar: the year takes the leading
// digits, and month 3, day 7 ends it with 0307.
int today() {
    const QDate date = QDate::currentDate();
    return date.year() * 10000 + date.month() * 100 + date.day();
}
} // namespace

// Help ends any record for the level: the player says yes to that first.
bool PuzzleView::agreesToHelp(const char* question, const char* caption) {
    // Stays in scope until the answer is in, so the hold lasts as long as the question is open.
    ClockHold hold(*this);
    const unsigned type = MessageBox::YesNo | MessageBox::IconQuestion;
    // Any answer but Yes, closing the box included, counts as a refusal.
    return app().prompter().centredMessageBox(app().window(), question, caption, type) ==
           MessageBox::IdYes;
}

// Asked only while the level may still set a record: after that, hints come at once.
void PuzzleView::askAndShowHint() {
    finishMove();
    if (!level_ || !level_->canHint())
        return;
    // A level already assisted skips the question, since the test stops at its first half.
    if (!level_->isAssisted() &&
        !agreesToHelp("Show a hint? The level will set no record.", "Show hint?"))
        return;
    showHint();
}

// The hint's line stays lit on the dimmed board for two seconds.
void PuzzleView::showHint() {
    finishMove();
    if (!level_)
        return;
    const std::optional<Move> move = level_->hint();
    // Done before the empty result is looked at, so the controls follow the level's state even
    // when no hint was found.
    syncPlayState();
    if (!move)
        return;
    lineCount_ = level_->lineOf(*move, lineCells_);
    fadeLevel_ = kDimmed;
    // The whole board is dimmed first and the line raised afterwards; the other way round the line
    // would go dark too.
    painter_.setAllTransparency(kDimmed);
    for (int j = 0; j < lineCount_; ++j)
        painter_.setTransparency(1.0f, lineCells_[size_t(j)]);
    hintLit_ = true;
    app().addTimer(kHintTimer, kHintMilliseconds, &controller());
    invalidateAll();
}

void PuzzleView::hideHint() {
    // Removed even with no hint lit, so a leftover tick can't cut short the next hint.
    app().removeTimer(kHintTimer);
    if (!hintLit_)
        return;
    hintLit_ = false;
    // During a fade the brightness is the fade's to set, so it is left as it is.
    if (!fading_ && level_) {
        fadeLevel_ = 1.0f;
        painter_.setAllTransparency(1.0f);
    }
    invalidateAll();
}

void PuzzleView::askAndShowSolution() {
    finishMove();
    if (!level_ || !level_->canHint())
        return;
    if (!agreesToHelp("Show the solution from here? The level will set no record.",
                      "Show solution?"))
        return;
    // Marked before the first move, so the level counts as helped even if the player stops the
    // solution and finishes alone.
    level_->markAssisted();
    solving_ = true;
    playNextSolutionMove();
}

void PuzzleView::playNextSolutionMove() {
    // Checked at each move, so a pause, a solved level or a move still in flight ends the solution
    // instead of delaying it.
    if (!solving_ || !level_ || !levelInPlay() || flight_.isRunning()) {
        solving_ = false;
        return;
    }
    hideHint();
    const std::optional<Move> move = level_->hint();
    if (!move || !level_->play(*move)) {
        solving_ = false;
        return;
    }
    animateMove(*move);
}

void PuzzleView::stopSolution() {
    // Clearing the flag as well as the timer means a later call of playNextSolutionMove plays
    // nothing.
    solving_ = false;
    app().removeTimer(kSolutionTimer);
}

// A solve without help may set records; the completion picture says how it went.
void PuzzleView::recordSolve() {
    // Runs once for a solve; without the flag a second call would submit the same result again.
    if (solveRecorded_ || !level_ || !run_.current())
        return;
    solveRecorded_ = true;
    completionNotes_.clear();
    StoredRecords records(settings_);
    // Table levels are filed by number, one below nextLevel(): when that is 8, the solve goes
    // under 7. Other levels get a key made from their entry.
    const std::string key = run_.isLevelTable() ? Records::levelKey(run_.nextLevel() - 1)
                                                : Records::customKey(*run_.current());
    Records::Outcome outcome;
    if (!level_->isAssisted())
        outcome = records.submit(key, level_->seconds(), level_->moveCount(), today());
    // Read after the submit, so a record just set is the one shown.
    const auto time = records.bestTime(key);
    const auto moves = records.fewestMoves(key);
    completionNotes_.push_back("Best time " + (time ? formatClock(time->value) : "--:--:--") +
                               "   Fewest moves " + (moves ? std::to_string(moves->value) : "--"));
    if (level_->isAssisted()) {
        completionNotes_.push_back("Solved with help: no record.");
        return;
    }
    std::string news;
    if (outcome.newBestTime)
        news = "New best time!";
    if (outcome.fewestMoves)
        news += news.empty() ? "Fewest moves yet!" : "  Fewest moves yet!";
    if (!news.empty())
        completionNotes_.push_back(news);
}

void PuzzleView::drawCompletionNotes(Canvas& dc) const {
    if (completionNotes_.empty() || dc.isEmpty())
        return;
    // kNotesBox is laid out for a board whose origin is 27, 78. Taking that off and adding the
    // real origin keeps the panel 18 pixels right of and 254 below it wherever the board stands.
    const Rect box{boardOrigin_.x + kNotesBox.left - 27, boardOrigin_.y + kNotesBox.top - 78,
                   boardOrigin_.x + kNotesBox.right - 27, boardOrigin_.y + kNotesBox.bottom - 78};
    {
        // The inner block ends this painter before dc draws text on the same image; Qt allows only
        // one active painter on an image.
        QPainter painter(&dc.image());
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath panel;
        panel.addRoundedRect(
            QRectF(box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1), 10, 10);
        painter.fillPath(panel, QColor(24, 30, 52, 225));
        painter.setPen(QPen(QColor(210, 190, 140), 2));
        painter.drawPath(panel);
    }
    dc.setBackgroundMode(BackgroundMode::Transparent);
    // recordSolve makes at most two notes. Their rows run from 9 to 29 and from 33 to 53, inside
    // the box's height of 64.
    int top = box.top + 9;
    for (size_t i = 0; i < completionNotes_.size(); ++i) {
        const Rect line{box.left + 8, top, box.right - 8, top + 20};
        dc.setFont(fittingFont(completionNotes_[i], i == 0 ? 12 : 13, line.width()));
        dc.setTextColour(i == 0 ? kNotesText : kNotesHighlight);
        dc.drawText(completionNotes_[i], line, TextAlign::Centre);
        top += 24;
    }
}

// Records run to six-figure hours and eight-figure moves: a long note gets a
// smaller size rather than losing its ends.
QFont PuzzleView::fittingFont(const std::string& text, int pixelSize, int width) {
    const QString line = QString::fromLatin1(text.data(), qsizetype(text.size()));
    QFont font = statusFont(pixelSize);
    // Drops one pixel at a time and stops at size 7, where a very long note may still be too wide.
    while (pixelSize > kSmallestNoteSize && QFontMetrics(font).horizontalAdvance(line) > width)
        font = statusFont(--pixelSize);
    return font;
}
