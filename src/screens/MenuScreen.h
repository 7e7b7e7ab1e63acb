#pragma once
// The main menu: a background picture and six shaped buttons in a honeycomb.
// PLAY GAME starts the level table, PLAY LEVEL opens the new game dialog, LOAD
// GAME resumes the saved game, update opens the maker's page, quit ends the
// program, records shows the best times and fewest moves (and from there the
// statistics), the day's puzzle starts the board of the day. Its pictures are
// decoded when it is first shown, not while the intro plays.
#include "app/Screen.h"
#include "app/ShapedButton.h"
#include "platform/Canvas.h"
#include "session/GameStart.h"

#include <array>
#include <optional>

class MenuScreen : public Screen {
  public:
    static constexpr int kPlayGame = 1124;
    static constexpr int kPlayLevel = 1125;
    static constexpr int kLoadGame = 1126;
    static constexpr int kUpdate = 1127;
    static constexpr int kQuit = 1232;
    static constexpr int kRecords = 1128;
    static constexpr int kOpenPicture = 1129; // posted: PLAY LEVEL with a picture file
    static constexpr int kDayPuzzle = 1130;
    static constexpr const char* kUpdatePageAddress = "https://vantrope.com/zelvo/update";

    // starter: where the game the menu chose goes, before the menu finishes.
    MenuScreen(ScreenController& controller, GameApp& app, GameStarter starter);

    bool onCommand(int id, int notifyCode, std::intptr_t control) override;
    bool onPaint(Canvas& dc, const Rect* updateRect) override;
    bool onKeyDown(unsigned key, unsigned keys) override;
    bool activate() override;
    bool deactivate() override;

    // Starts the level table (afresh, or the saved game) and finishes the menu.
    void startGame(bool resume);
    // Runs the new game dialog; true, with its level started, when the player
    // pressed Play. With a picture file, that picture is read, framed and
    // chosen first; false (after a message) when it cannot be used.
    bool showNewGameDialog(const QString& pictureFile = {});
    // A picture file dropped on the menu opens PLAY LEVEL with it, as the command line's does.
    // Until the interrupted game's question is answered, it waits.
    bool onFileDrop(const QString& path, bool onlyAsk) override;
    // The table of best times and fewest moves.
    void showRecords();
    // Starts today's puzzle of the day.
    void startDayPuzzle();
    // The game the command line chose starts once the question about an
    // interrupted game is answered No.
    void startGameAfterOffer(GameStart start) { startAfterOffer_ = std::move(start); }
    // A picture file (the command line's) opens in PLAY LEVEL once the menu shows.
    void openPictureOnShow(QString path) { pictureOnShow_ = std::move(path); }

    // In creation and focus order: PLAY GAME, PLAY LEVEL, LOAD GAME, update, records, quit,
    // the puzzle of the day.
    ShapedButton& button(size_t index) { return buttons_[index]; }
    // The button that Return or Space presses, by the index above.
    size_t focusIndex() const { return focus_; }

  private:
    void prepare();
    void buildButtons();
    void setButtonsVisible(bool visible);
    void enableLoadGame();
    void playClick(unsigned flags);
    void describeButtons();
    void moveFocus(int step);
    void drawFocusRing(Canvas& dc) const;
    // Screen readers hear which button the ring is on.
    void tellKeyboardFocus(bool shown);
    void openPictureSoon(const QString& path);
    // The first time the menu shows: the interrupted game is asked about
    // first, then what the command line or a drop asked for opens, unless the
    // player went on with the interrupted game.
    void offerKeptGameSoon();
    void offerKeptGame();
    void openWhatWasAskedFor();

    Canvas background_;
    std::array<ShapedButton, 7> buttons_;
    size_t focus_ = 0;
    bool prepared_ = false;
    bool keptGameOffered_ = false; // once, after the intro
    bool offerPending_ = false;    // asked for, not yet answered
    std::optional<GameStart> startAfterOffer_;
    QString pictureToOpen_;
    QString pictureOnShow_;
    GameStarter starter_;
};
