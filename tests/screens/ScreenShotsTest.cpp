// Pictures of the screens and dialogs as the player sees them, saved under
// build-dir/shots for looking at; each must at least not be blank.
#include "ScreensFixture.h"

#include "dialogs/NewGameDialog.h"
#include "dialogs/OptionsDialog.h"
#include "support/ShotsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// Paints the intro at two stages, then the menu, the help and two dialogs, and saves each picture
// as a PNG. One test leads a single window through these states in order, so a picture depends on
// the steps before it. A picture passes when a sample of every third pixel both ways holds more
// than eight colours.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class Shots : public ScreensTest {
  protected:
    void paintWindow() { app_->dispatchPaint({0, 0, app_->clientWidth(), app_->clientHeight()}); }
    void save(QWidget& widget, const char* name) {
        const QImage image = widget.grab().toImage();
        EXPECT_GT(distinctColours(image), 8) << name;
        EXPECT_TRUE(image.save(shotsFolder() + "/menus-" + name + ".png")) << name;
    }
};

TEST_F(Shots, ScreensAndDialogs) {
    settings().setAnimation(true);
    for (int frame = 0; frame < 100; ++frame) {
        // The clock stands still unless moved here; without this step every paint would see the
        // same time.
        clock_.time += IntroScreen::kMinimumFrameSpacing;
        paintWindow();
    }
    save(*app_->window(), "intro-half");
    // Goes on from the first hundred frames without a restart, so this picture comes after 250
    // paints.
    for (int frame = 100; frame < 250; ++frame) {
        clock_.time += IntroScreen::kMinimumFrameSpacing;
        paintWindow();
    }
    save(*app_->window(), "intro-full");

    skipIntro();
    paintWindow();
    save(*app_->window(), "menu");

    controller_->switchTo(ScreenId::Help);
    paintWindow();
    save(*app_->window(), "help");

    NewGameDialog newGame(app_->window());
    newGame.show();
    save(newGame, "new-game-dialog");

    settings().setScrambleCount(3, 100);
    OptionsDialog options(settings(), app_->window());
    options.show();
    save(options, "options-dialog");
}

} // namespace
