/*
 * Drives the options dialog and the level-choice dialog with real clicks and key presses, then
 * checks what reaches the settings, the settings file, the window and the started level. Modal
 * runs go through the scripted prompter: a test installs an onDialog callback, which sets the
 * widgets, clicks a button and queues the dialog's result as the answer. Other tests build a
 * dialog directly and look at its geometry, texts, focus order or accessible names. Settings and
 * screen size belong to the fixture, so a test puts them in place before it makes the dialog that
 * reads them.
 */
#include "ScreensFixture.h"

#include "app/GameApp.h"
#include "dialogs/NewGameDialog.h"
#include "dialogs/OptionsDialog.h"
#include "support/LanguageScope.h"
#include "support/ShotsFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// Ids for dialog.control(), not dialog results: Cancel is 2 here, while QDialog::Rejected is 0.
constexpr int kOk = 1; // also Play
constexpr int kCancel = 2;

// Shows the dialog, lets the test set its widgets, clicks a real button and
// answers the prompter with the dialog's own result.
void clickThrough(ScriptedPrompter& prompter, TemplateDialog& dialog, int button,
                  const std::function<void()>& setWidgets) {
    dialog.show();
    setWidgets();
    QTest::mouseClick(dialog.control(button), Qt::LeftButton);
    // Read only after the click, which is what closes the dialog and settles its result.
    prompter.dialogAnswers.push_back(dialog.result());
}

class NewGame : public ScreensTest {
  protected:
    NewGame() {
        // The level dialog is reached by a menu command, so the intro has to be over before a test
        // begins.
        skipIntro();
        settings().setAlwaysShowHelp(false);
    }
    // PLAY LEVEL with the lists set to these positions, closed by the button.
    void playLevel(int shape, int background, int size, int button) {
        // The callback stays in the prompter after playLevel returns, so the positions and the
        // button are captured by copy; references to these parameters would dangle.
        prompter_.onDialog = [&, shape, background, size, button](QDialog& d) {
            // The reference cast throws std::bad_cast if the command brings up some other dialog,
            // so a wrong dialog cannot pass unnoticed.
            auto& dialog = dynamic_cast<NewGameDialog&>(d);
            clickThrough(prompter_, dialog, button, [&] {
                // The lists must open at their first items, even after an earlier case played with
                // other choices: a new dialog doesn't remember the last one.
                for (int id : {NewGameDialog::kShapeList, NewGameDialog::kBackgroundList,
                               NewGameDialog::kSizeList})
                    EXPECT_EQ(dialog.list(id)->currentIndex(), 0) << "list " << id;
                dialog.list(NewGameDialog::kShapeList)->setCurrentIndex(shape);
                dialog.list(NewGameDialog::kBackgroundList)->setCurrentIndex(background);
                dialog.list(NewGameDialog::kSizeList)->setCurrentIndex(size);
            });
        };
        // The dialog is opened, filled and closed within this call, so callers can check the
        // outcome on the next line.
        app_->dispatchCommand(MenuScreen::kPlayLevel, 0, 0);
    }
};

TEST_F(NewGame, PlayStoresTheChoiceAsACustomLevel) {
    struct Case {
        // List positions, in the order playLevel takes them. The expected LevelSpec has size
        // before background, so the last two swap places.
        int shapeItem, backgroundItem, sizeItem;
        LevelSpec expected; // shape, size, background
    };
    // Shape and background keep their list position, but the size list runs from largest to
    // smallest, so the stored size is 3 minus the position. In the last case size item 2 gives 3 -
    // 2 = 1, and background item 8 stays 8.
    const Case cases[] = {
        {0, 0, 0, {0, 3, 0}}, // the untouched defaults: Triangle, Colored, Extra Large
        {0, 0, 3, {0, 0, 0}}, // Small
        {2, 0, 1, {2, 2, 0}}, // Hexagon, Large
        {1, 8, 2, {1, 1, 8}}, // Square, Swirl, Medium
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shapeItem << "/" << c.backgroundItem << "/" << c.sizeItem);
        // Playing leaves the game screen current, so the menu is brought back for the next case;
        // clearing starts_ lets the count below be exactly one per case.
        controller_->switchTo(ScreenId::Menu);
        starts_.clear();
        playLevel(c.shapeItem, c.backgroundItem, c.sizeItem, kOk);
        EXPECT_EQ(starts_.size(), 1u);
        EXPECT_EQ(startedLevel(), c.expected);
        EXPECT_EQ(current(), ScreenId::Game);
    }
}

TEST_F(NewGame, CancelLeavesTheSetUpAndTheMenuAsTheyWere) {
    // Positions other than the defaults, so a choice that leaked through Cancel would have
    // something to show.
    playLevel(1, 7, 3, kCancel);
    EXPECT_FALSE(started());
    EXPECT_EQ(current(), ScreenId::Menu);
}

TEST_F(NewGame, EnterPlaysAndEscapeCancels) {
    NewGameDialog escaped(app_->window());
    escaped.show();
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);

    NewGameDialog entered(app_->window());
    entered.show();
    // The key goes to the dialog itself with no widget touched, so the chosen level is that of the
    // untouched lists: shape 0, size 3, background 0.
    QTest::keyClick(&entered, Qt::Key_Return);
    EXPECT_EQ(entered.result(), QDialog::Accepted);
    EXPECT_EQ(entered.chosenLevel(), (LevelSpec{0, 3, 0}));
}

TEST_F(NewGame, ListsHoldTheirItemsInOrder) {
    NewGameDialog dialog(app_->window());
    auto items = [&](int id) {
        QStringList texts;
        for (int i = 0; i < dialog.list(id)->count(); ++i)
            texts << dialog.list(id)->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(NewGameDialog::kShapeList), QStringList({"Triangle", "Square", "Hexagon"}));
    EXPECT_EQ(items(NewGameDialog::kSizeList),
              QStringList({"Extra Large", "Large", "Medium", "Small"}));
    // The game's own backgrounds, any pictures of the player's own, then the way to choose one.
    const QStringList backgrounds = items(NewGameDialog::kBackgroundList);
    // Only the nine built-in entries and the last one are compared. The total is left open because
    // pictures of the player's own may stand between them.
    EXPECT_EQ(backgrounds.mid(0, 9),
              QStringList({"Colored", "Portal", "Forest Floor", "Hoover Dam", "Sidewalk", "Ruins",
                           "Waterfall", "Dragon", "Swirl"}));
    EXPECT_EQ(backgrounds.back(), QString::fromUtf8("Your picture\u2026"));
}

class Options : public ScreensTest {
  protected:
    // Runs the options dialog the way the game screen does.
    int run(int button, const std::function<void(OptionsDialog&)>& setWidgets) {
        // The dialog is built here, so it takes up whatever settings the test has stored
        // beforehand.
        OptionsDialog dialog(settings(), app_->window());
        // The callback refers to locals of this call, so it is good only until execDialog returns;
        // the next run installs its own.
        prompter_.onDialog = [&](QDialog&) {
            clickThrough(prompter_, dialog, button, [&] { setWidgets(dialog); });
        };
        return app_->prompter().execDialog(dialog);
    }
    // Reads the settings file into a new object, so a check against it proves that a value was
    // saved and not merely changed in memory.
    Settings stored() {
        Settings fresh(nullptr, settingsFile_.path());
        fresh.load();
        return fresh;
    }
    // Gives sizes 0 to 3 the counts 10 to 13, which is where the 12 expected for size 2 in later
    // tests comes from. Saving puts the same values in the file, so tests can tell an untouched
    // file from a rewritten one.
    void storeKnownValues() {
        for (int i = 0; i < 4; ++i)
            settings().setScrambleCount(i, 10 + i);
        settings().setAlwaysShowHelp(true);
        settings().setMuteSoundEffects(false);
        settings().setAnimation(true);
        settings().save();
    }
};

TEST_F(Options, OkWritesEveryValueAndSaves) {
    storeKnownValues();
    // The sliders get four different values, 50 to 53, so a mix-up between sizes would be seen,
    // and the three check boxes are set to the opposite of what storeKnownValues saved.
    const int result = run(kOk, [](OptionsDialog& dialog) {
        for (int i = 0; i < 4; ++i)
            dialog.slider(i)->setValue(50 + i);
        dialog.checkBox(OptionsDialog::kHelpAtStart)->setChecked(false);
        dialog.checkBox(OptionsDialog::kMuteAtStart)->setChecked(true);
        dialog.checkBox(OptionsDialog::kAnimation)->setChecked(false);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    Settings file = stored();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(file.scrambleCount(i), 50 + i) << "size " << i;
        EXPECT_EQ(settings().scrambleCount(i), 50 + i) << "size " << i;
    }
    EXPECT_FALSE(file.alwaysShowHelp());
    EXPECT_TRUE(file.muteSoundEffects());
    EXPECT_FALSE(file.animation());
}

TEST_F(Options, CancelWritesNothing) {
    storeKnownValues();
    const int result = run(kCancel, [](OptionsDialog& dialog) {
        dialog.slider(2)->setValue(99);
        dialog.checkBox(OptionsDialog::kAnimation)->setChecked(false);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Cancel must leave both copies alone: the live settings and, further down, the file.
    EXPECT_EQ(settings().scrambleCount(2), 12);
    EXPECT_TRUE(settings().animation());
    EXPECT_EQ(stored().scrambleCount(2), 12);
    EXPECT_TRUE(stored().animation());
}

TEST_F(Options, OpensWithTheStoredValuesAndClampsOnlyTheSliders) {
    struct Case {
        int stored, slider;
    };
    // The slider holds 1 to 100, while the label shows the stored number as it is. A stored 250
    // opens with the slider at 100 and the label reading 250; OK then saves 100, although nothing
    // was moved.
    const Case cases[] = {{250, 100}, {0, 1}, {-3, 1}, {1, 1}, {100, 100}, {37, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings().setScrambleCount(3, c.stored);
        run(kOk, [&](OptionsDialog& dialog) {
            EXPECT_EQ(dialog.slider(3)->value(), c.slider);
            EXPECT_EQ(dialog.countLabel(3)->text(), QString::number(c.stored));
        });
        // OK writes the slider's value and not the label's, so an out-of-range count is brought
        // into range in the file.
        EXPECT_EQ(stored().scrambleCount(3), c.slider);
    }
}

TEST_F(Options, WindowSizeShowsTheZoomAndOkAppliesAndKeepsIt) {
    storeKnownValues();
    // Large enough for 3×. The list still ends at three entries, although 4× would be 2148 × 1896.
    screenArea_ = QSize(3840, 2160);
    ASSERT_TRUE(app_->setZoom(2));
    run(kOk, [](OptionsDialog& dialog) {
        EXPECT_EQ(dialog.windowSizeList()->count(), 3);
        // List position is zoom minus one, so zoom 2 selects entry 1, and choosing entry 2 below
        // gives zoom 3. The window is 537 × 474 at 1×, hence 1611 × 1422.
        EXPECT_EQ(dialog.windowSizeList()->currentIndex(), 1);
        EXPECT_EQ(dialog.windowSizeList()->itemText(2),
                  QString::fromUtf8("3\u00d7 (1611 \u00d7 1422)"));
        dialog.windowSizeList()->setCurrentIndex(2);
    });
    EXPECT_EQ(app_->zoom(), 3);
    EXPECT_EQ(app_->window()->size(), QSize(1611, 1422));
    EXPECT_EQ(stored().windowZoom(), 3);
    EXPECT_EQ(stored().scrambleCount(2), 12); // the other values as they were
}

// Only the sizes that fit the screen the window is on are offered; a window
// already larger than that shows the largest of them.
TEST_F(Options, WindowSizeOffersOnlyWhatFitsTheScreen) {
    // At 2× the window is 1074 × 948 and at 3× 1611 × 1422. A 1280 × 1024 screen therefore offers
    // two sizes, and 1920 × 1200 also stops at two, as 1422 is too high for it. At 800 × 600 only
    // 1× fits.
    const struct {
        QSize screen;
        int zoom;
        int offered;
        int shown;
    } cases[] = {
        {{1280, 1024}, 1, 2, 0},
        {{1280, 1024}, 3, 2, 1},
        {{800, 600}, 2, 1, 0},
        {{1920, 1200}, 2, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + " at " + std::to_string(c.zoom));
        screenArea_ = c.screen;
        // setZoom accepts a zoom too large for the screen, which is how the cases get a window
        // bigger than any size on offer.
        ASSERT_TRUE(app_->setZoom(c.zoom));
        run(kOk, [&c](OptionsDialog& dialog) {
            EXPECT_EQ(dialog.windowSizeList()->count(), c.offered);
            EXPECT_EQ(dialog.windowSizeList()->currentIndex(), c.shown);
        });
        // OK applies the entry shown even if nobody touched the list: zoom 3 on 1280 × 1024 shows
        // entry 1 and so comes down to zoom 2.
        EXPECT_EQ(app_->zoom(), c.shown + 1);
    }
}

TEST_F(Options, WindowSizeCancelledChangesNothing) {
    storeKnownValues();
    run(kCancel, [](OptionsDialog& dialog) { dialog.windowSizeList()->setCurrentIndex(1); });
    EXPECT_EQ(app_->zoom(), 1);
    // A file in which no zoom was ever saved reads as 0, while the live zoom is 1.
    EXPECT_EQ(stored().windowZoom(), 0);
}

// Made over a zoomed window, a dialog stands over the centre as at 1×; it
// grows to the zoom only as it is shown (see DialogZoomTest).
TEST_F(Options, DialogIsMadeAtItsOwnSizeOverTheCentre) {
    OptionsDialog atOne(settings(), app_->window());
    // Measured from the window's own corner, so the result doesn't depend on where the window
    // stands on the desktop. It has to be taken before setZoom changes the window.
    const QPoint offsetAtOne = atOne.pos() - app_->window()->mapToGlobal(QPoint(0, 0));
    ASSERT_TRUE(app_->setZoom(2));
    OptionsDialog atTwo(settings(), app_->window());
    EXPECT_EQ(atTwo.size(), atOne.size());
    const QPoint offsetAtTwo = atTwo.pos() - app_->window()->mapToGlobal(QPoint(0, 0));
    // Going from 1× to 2× adds 537 × 474 to the window, which moves its centre by half of that,
    // 268 and 237 in whole pixels. A dialog of unchanged size moves by the same amount.
    EXPECT_EQ(offsetAtTwo - offsetAtOne, QPoint(537 / 2, 474 / 2));
}

// At 1× the dialog stands wholly on the game's window, not hanging below it.
TEST_F(Options, DialogStaysOnTheWindowAtOne) {
    OptionsDialog dialog(settings(), app_->window());
    const QRect window(app_->window()->mapToGlobal(QPoint(0, 0)), app_->window()->size());
    EXPECT_TRUE(window.contains(dialog.geometry()))
        << dialog.geometry().bottom() - window.bottom() << " px below";
}

TEST_F(Options, EachSliderDrivesItsOwnCountLabel) {
    OptionsDialog dialog(settings(), app_->window());
    dialog.show();
    // Raw control ids tie this slider to its label without relying on slider() and countLabel(),
    // which could both be wrong in the same way.
    QSlider* xLarge = dialog.control<QSlider>(1006);
    xLarge->setValue(77);
    EXPECT_EQ(dialog.control<QLabel>(1014)->text(), "77");
    // The neighbouring label must stay as it was, so one slider cannot be driving several labels.
    EXPECT_NE(dialog.control<QLabel>(1013)->text(), "77");
    // Keyboard changes show too, not only thumb drags.
    QTest::keyClick(dialog.slider(0), Qt::Key_Right);
    EXPECT_EQ(dialog.countLabel(0)->text(), QString::number(dialog.slider(0)->value()));
    EXPECT_EQ(dialog.control<QLabel>(OptionsDialog::kTitle)->text(), "zelvo v1.0 Options");
}

// Every text must fit the control the layout gives it.
void expectTextsFit(const TemplateDialog& dialog) {
    // Call this on a dialog that has been shown, since the dialog takes its final size only then.
    // Kinds of widget not named below are passed over.
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        const QFontMetrics metrics(child->font());
        if (auto* label = qobject_cast<const QLabel*>(child)) {
            // A wrapping label is fixed in width and grows downwards, so its height is compared; a
            // single-line label can only run out of width.
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << label->text().toStdString();
            else
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
                    << label->text().toStdString();
        } else if (auto* button = qobject_cast<const QPushButton*>(child)) {
            // The 8 pixels leave room for the button's edges beside its text; the line edit below
            // gets the same allowance.
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width())
                << button->text().toStdString();
        } else if (auto* box = qobject_cast<const QCheckBox*>(child)) {
            // The size hint counts the box and its gap as well as the text, which the text width
            // alone would miss.
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        } else if (auto* combo = qobject_cast<const QComboBox*>(child)) {
            EXPECT_LE(combo->sizeHint().width(), combo->width());
        } else if (auto* edit = qobject_cast<const QLineEdit*>(child)) {
            EXPECT_LE(metrics.horizontalAdvance(edit->placeholderText()) + 8, edit->width())
                << edit->placeholderText().toStdString();
        }
    }
}

TEST_F(Options, TextsFitTheirControls) {
    // 100 is the highest count a slider can hold, so its label has the widest number it needs to
    // show.
    settings().setScrambleCount(0, 100);
    OptionsDialog options(settings(), app_->window());
    options.show();
    expectTextsFit(options);
    NewGameDialog newGame(app_->window());
    newGame.show();
    expectTextsFit(newGame);
}

// Every text a dialog shows, its lists' items and its controls' reader names.
QStringList shownTexts(const TemplateDialog& dialog) {
    QStringList texts;
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<const QLabel*>(child))
            texts << label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(child))
            texts << button->text();
        else if (auto* combo = qobject_cast<const QComboBox*>(child))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        // Added for widgets of any kind, so a slider, which has no text of its own, still
        // contributes its accessible name.
        texts << child->toolTip() << child->accessibleName();
    }
    // Widgets without a tip or a name have added empty strings. QString() compares equal to them,
    // so this removes them all.
    texts.removeAll(QString());
    return texts;
}

// In every language the dialogs grow to their texts; in the pseudo-language,
// 40 % longer than English, every text is bracketed, so translated, and whole.
// A dialog may grow wider than the game's window (the options do in the test
// language): it is a window of its own, so that cuts nothing while it stays
// on the screen.
class DialogsInLanguage : public ScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DialogsInLanguage, TextsAreTranslatedAndFit) {
    // Must come before the dialogs, which take their texts as they are built. Declared first, it
    // is also destroyed last, after both dialogs are gone.
    const LanguageScope scope(QString::fromLatin1(GetParam()));
    // Without this check a missing translation would leave English texts, which could fit and let
    // the test pass.
    ASSERT_TRUE(scope.loaded());
    settings().setScrambleCount(0, 100);
    OptionsDialog options(settings(), app_->window());
    options.show();
    expectTextsFit(options);
    NewGameDialog newGame(app_->window());
    newGame.show();
    expectTextsFit(newGame);
    const QRect screen = options.screen()->availableGeometry();
    EXPECT_LE(options.frameGeometry().width(), screen.width());
    EXPECT_LE(newGame.frameGeometry().width(), screen.width());
    // Kept for a person to look at, language by language.
    const QString language = QString::fromLatin1(GetParam());
    options.grab().save(shotsFolder() + "/options-" + language + ".png");
    newGame.grab().save(shotsFolder() + "/play-level-" + language + ".png");
    if (language != QLatin1String("pseudo"))
        return;
    // Numbers, window sizes and the languages' own names stay as they are.
    const QRegularExpression untranslated(
        QStringLiteral("^[0-9]+$|\\x{00d7}|^English$|^Deutsch$|^Fran|^Espa|^\\x{0420}"));
    for (const TemplateDialog* dialog :
         {static_cast<TemplateDialog*>(&options), static_cast<TemplateDialog*>(&newGame)})
        for (const QString& text : shownTexts(*dialog)) {
            if (!text.contains(untranslated)) {
                EXPECT_TRUE(LanguageScope::isPseudo(text)) << text.toStdString();
            }
        }
}

// The four real languages are checked for fit and width; only "pseudo" goes on to the check that
// the texts are translated.
INSTANTIATE_TEST_SUITE_P(Languages, DialogsInLanguage,
                         ::testing::Values("de", "fr", "es", "ru", "pseudo"));

// Tab from the first control once round the dialog: the widgets it visits.
std::vector<QWidget*> tabRound() {
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == visited.front())
            break;
        visited.push_back(QApplication::focusWidget());
    }
    return visited;
}

void showActive(TemplateDialog& dialog) {
    dialog.show();
    // Key presses in these tests go to QApplication::focusWidget(), which is null unless a window
    // of the application is active.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Tab visits every control that takes the focus once, in reading order (top to
// bottom, then left to right), and comes back round.
void expectTabInReadingOrder(TemplateDialog& dialog, QWidget* first) {
    showActive(dialog);
    first->setFocus();
    const std::vector<QWidget*> visited = tabRound();
    std::vector<QWidget*> focusable;
    // Direct children only, so the inner parts of a list or slider are not counted as stops, and
    // all positions share the dialog's coordinates.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus)
            focusable.push_back(child);
    EXPECT_EQ(visited.size(), focusable.size());
    for (size_t i = 1; i < visited.size(); ++i) {
        const QPoint before = visited[i - 1]->geometry().topLeft();
        const QPoint now = visited[i]->geometry().topLeft();
        // Strictly later in reading order, so no stop can repeat; with the equal count above, none
        // is left out either. Controls in one row must have exactly the same top edge to be
        // compared from left to right.
        EXPECT_TRUE(now.y() > before.y() || (now.y() == before.y() && now.x() > before.x()))
            << "stop " << i << " at (" << now.x() << ", " << now.y() << ") after (" << before.x()
            << ", " << before.y() << ")";
    }
}

TEST_F(NewGame, KeyboardAloneWalksChoosesAndPlays) {
    NewGameDialog order(app_->window());
    expectTabInReadingOrder(order, order.list(NewGameDialog::kShapeList));

    // Tab to the shape list, Down twice to Hexagon, Return plays it.
    NewGameDialog dialog(app_->window());
    // The first dialog is still open, so the new one has to be made active before it can receive
    // the keys.
    showActive(dialog);
    dialog.list(NewGameDialog::kShapeList)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenLevel().shape, 2);
}

TEST_F(NewGame, ReturnOnAFocusedCancelCancels) {
    NewGameDialog dialog(app_->window());
    showActive(dialog);
    dialog.control(kCancel)->setFocus();
    // Return has to press the focused button: if it went to Play instead, the result would be
    // Accepted.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(Options, KeyboardAloneWalksSetsAndSaves) {
    storeKnownValues();
    OptionsDialog order(settings(), app_->window());
    expectTabInReadingOrder(order, order.slider(0));

    // The Large slider up by its page step, a check box toggled with Space, Return saves.
    OptionsDialog dialog(settings(), app_->window());
    showActive(dialog);
    dialog.slider(2)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    // storeKnownValues doesn't set this option, so the test counts on it being off at first: one
    // Space then turns it on.
    dialog.checkBox(OptionsDialog::kMarkColours)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Starts from the 12 stored above and takes the step from the slider itself, so a different
    // page step doesn't break the test.
    EXPECT_EQ(stored().scrambleCount(2), 12 + dialog.slider(2)->pageStep());
    EXPECT_TRUE(stored().markColours());
}

TEST_F(Options, SlidersAndListsAreNamedForScreenReaders) {
    OptionsDialog options(settings(), app_->window());
    // Slider 0 is the smallest size and slider 3 the largest, the same order as the scramble
    // counts. The names are there without the dialog being shown.
    EXPECT_EQ(options.slider(0)->accessibleName(), "Small Tiles");
    EXPECT_EQ(options.slider(3)->accessibleName(), "X-Large Tiles");
    EXPECT_EQ(options.windowSizeList()->accessibleName(), "Window size");
    NewGameDialog newGame(app_->window());
    EXPECT_EQ(newGame.list(NewGameDialog::kBackgroundList)->accessibleName(), "Background");
}

} // namespace
