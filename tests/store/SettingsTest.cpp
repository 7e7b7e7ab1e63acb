/*
 * Takes Settings through its INI file and back: first runs, partial, malformed and damaged files,
 * places that cannot be written, and a process killed in mid-save. The tests put bytes on disk
 * with writeFile() or through save(), load them with loaded(), then compare the getters or look at
 * the file itself with stored() and fileContent(). The Settings objects of a test share one path,
 * so a later loaded() sees what an earlier save left there. Warnings reach prompter through a
 * callback, and its boxes tell how often the player was warned.
 */
#include "store/Settings.h"

#include "app/SaveWarning.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Keys that a newly created file must hold. MarkColours, SavedHistory and SavedAssisted are not
// among them, so the loops over this list do not check those.
const char* const kAllNames[] = {"SmallScrambleCount",
                                 "MediumScrambleCount",
                                 "LargeScrambleCount",
                                 "ExtraLargeScrambleCount",
                                 "AlwaysShowHelp",
                                 "MuteSoundEffects",
                                 "SavedGame",
                                 "Level",
                                 "Played",
                                 "Moves",
                                 "Animation"};

// GoogleTest builds a new fixture for each test, so no file path state or recorded box carries
// over from one test to the next.
class SettingsStore : public testing::Test {
  protected:
    // ASSERT_TRUE leaves only this helper: after a failed open the test is marked as failed, but
    // its body runs on.
    void writeFile(const QByteArray& content) {
        // QFile creates a missing file but not a missing folder, so the folder has to come first.
        QDir().mkpath(QFileInfo(file.path()).absolutePath());
        QFile out(file.path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // A missing file and an empty one both give an empty array; tests that care about the
    // difference ask QFileInfo.
    QByteArray fileContent() const {
        QFile in(file.path());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Reads the key with Qt's own INI parser, past the Settings class. A missing key gives an
    // invalid QVariant, whose toInt() is 0 just like a stored 0, so presence has to be asked with
    // isValid().
    QVariant stored(const char* name) const {
        return QSettings(file.path(), QSettings::IniFormat).value(name);
    }
    // The callback handed over here captures the fixture, so the returned object must not outlive
    // the test body.
    std::unique_ptr<Settings> loaded() {
        auto settings = std::make_unique<Settings>(showsWarning(), file.path());
        settings->load();
        return settings;
    }
    void expectDefaults(const Settings& s) {
        EXPECT_EQ(s.scrambleCount(0), 30);
        EXPECT_EQ(s.scrambleCount(1), 40);
        EXPECT_EQ(s.scrambleCount(2), 60);
        EXPECT_EQ(s.scrambleCount(3), 80);
        EXPECT_TRUE(s.alwaysShowHelp());
        EXPECT_FALSE(s.muteSoundEffects());
        EXPECT_TRUE(s.animation());
        EXPECT_EQ(s.level(), 0);
        EXPECT_EQ(s.played(), 0);
        EXPECT_EQ(s.moves(), 0);
        // No value at all, which differs from an empty string: a first run writes an empty
        // SavedGame key, yet the getter still reports nothing.
        EXPECT_FALSE(s.savedGame().has_value());
    }

    TempSettingsFile file;
    ScriptedPrompter prompter;
    // The game's warning, as the game shows it, into the answered boxes.
    std::function<void()> showsWarning() {
        return [this] { SaveWarning::show(prompter); };
    }
};

TEST_F(SettingsStore, FirstRunCreatesFolderAndFileWithEveryDefault) {
    auto settings = loaded();
    expectDefaults(*settings);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_TRUE(QFileInfo(file.path()).isFile());
    const QSettings onDisk(file.path(), QSettings::IniFormat);
    for (const char* name : kAllNames)
        EXPECT_TRUE(onDisk.contains(name)) << name;
    EXPECT_EQ(onDisk.value("SavedGame").toString(), "");
    EXPECT_EQ(onDisk.value("ExtraLargeScrambleCount").toInt(), 80);
    // The text "true" would give 0 from toInt(), so this also shows that flags are written as
    // numbers.
    EXPECT_EQ(onDisk.value("AlwaysShowHelp").toInt(), 1);
    EXPECT_EQ(onDisk.value("Animation").toInt(), 1);
}

// The game starts loading, makes its window, then finishes: the new file holds
// the defaults as they were at the start, and a save in between waits for it.
TEST_F(SettingsStore, LoadInTwoHalvesWritesTheDefaultsAndAnEarlySaveComesAfterThem) {
    Settings settings(showsWarning(), file.path());
    settings.beginLoad();
    // This change falls between the halves and is never saved. Level must therefore be 0 on disk
    // below, not 7: finishLoad() writes what beginLoad() settled on, not the current values.
    settings.setLevel(7);
    settings.finishLoad();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(stored("Level").toInt(), 0);
    for (const char* name : kAllNames)
        EXPECT_TRUE(stored(name).isValid()) << name;

    // Without the file, the second object goes through a first run again and has defaults waiting
    // to be written.
    QFile::remove(file.path());
    Settings early(showsWarning(), file.path());
    early.beginLoad();
    early.setLevel(9);
    // The waiting defaults must go down before the values of this save; the other way round, Level
    // would read 0 instead of 9.
    EXPECT_TRUE(early.save());
    EXPECT_EQ(stored("Level").toInt(), 9);
    early.finishLoad(); // nothing left to finish
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SettingsStore, UnusableLocationWarnsWhenTheLoadFinishes) {
    QDir().mkpath(file.folder());
    // A plain file takes the name of the settings folder, so the folder cannot be made and the
    // first write has to fail.
    QFile blocker(file.folder() + "/Vantrope");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Settings settings(showsWarning(), file.path());
    settings.beginLoad();
    EXPECT_TRUE(prompter.boxes.empty());
    settings.finishLoad();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "Unable to save");
    // Neither a second finish nor a failed save may add a box. The save reports its failure
    // through its return value alone.
    settings.finishLoad();
    EXPECT_FALSE(settings.save());
    EXPECT_EQ(prompter.boxes.size(), 1u);
}

TEST_F(SettingsStore, PartialFileReadsWhatIsThereAndWritesNothingBack) {
    const QByteArray content = "[General]\nMediumScrambleCount=55\nLevel=7\nMuteSoundEffects=1\n";
    writeFile(content);
    auto settings = loaded();
    EXPECT_EQ(settings->scrambleCount(1), 55);
    EXPECT_EQ(settings->level(), 7);
    EXPECT_TRUE(settings->muteSoundEffects());
    EXPECT_EQ(settings->scrambleCount(0), 30);
    EXPECT_EQ(settings->scrambleCount(3), 80);
    EXPECT_TRUE(settings->alwaysShowHelp());
    EXPECT_FALSE(settings->savedGame().has_value());
    // Compared byte for byte: loading must not fill in the missing keys or reorder the ones
    // present.
    EXPECT_EQ(fileContent(), content);
}

TEST_F(SettingsStore, FlagsReadTrueOnlyForExactlyOneAndSaveAsOneOrZero) {
    struct Case {
        const char* stored;
        bool on;
    };
    // 257 is 256 + 1, so a value cut down to one byte would wrongly read as on; 2 and -1 catch a
    // plain test for non-zero.
    const Case cases[] = {{"1", true},   {"0", false},    {"2", false},
                          {"-1", false}, {"true", false}, {"257", false}};
    for (const Case& c : cases) {
        writeFile(QByteArray("[General]\nAlwaysShowHelp=") + c.stored + "\nAnimation=" + c.stored +
                  "\nMuteSoundEffects=" + c.stored + "\nMarkColours=" + c.stored + "\n");
        auto settings = loaded();
        // "true" is not a number: the default stays.
        const bool number = QByteArray(c.stored) != "true";
        // For "true" the case says off, but these two flags default to on, so the kept default is
        // expected instead. The two flags below default to off, where c.on already fits.
        EXPECT_EQ(settings->alwaysShowHelp(), number ? c.on : true) << c.stored;
        EXPECT_EQ(settings->animation(), number ? c.on : true) << c.stored;
        EXPECT_EQ(settings->muteSoundEffects(), c.on) << c.stored;
        EXPECT_EQ(settings->markColours(), c.on) << c.stored; // off unless exactly 1
        // As the options dialog does on OK: the setters store exactly 1 or 0.
        settings->setAlwaysShowHelp(settings->alwaysShowHelp());
        settings->setMuteSoundEffects(settings->muteSoundEffects());
        settings->setMarkColours(settings->markColours());
        settings->save();
        EXPECT_EQ(stored("AlwaysShowHelp").toString(), settings->alwaysShowHelp() ? "1" : "0");
        EXPECT_EQ(stored("MuteSoundEffects").toString(), settings->muteSoundEffects() ? "1" : "0");
        EXPECT_EQ(stored("MarkColours").toString(), settings->markColours() ? "1" : "0");
    }
}

TEST_F(SettingsStore, MalformedNumbersKeepTheirDefaults) {
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits; -2147483649 is one below INT_MIN and
    // would wrap to 2147483647. An unquoted comma makes a list in QSettings' INI format, so "1,2"
    // and "a,b" are not single values.
    writeFile("[General]\n"
              "SmallScrambleCount=abc\n"
              "MediumScrambleCount=4294967296\n"
              "LargeScrambleCount=-2147483649\n"
              "ExtraLargeScrambleCount=1,2\n"
              "Level=\n"
              "Played=12x\n"
              "Moves=-2147483648\n"
              "SavedGame=a,b\n");
    auto settings = loaded();
    EXPECT_EQ(settings->scrambleCount(0), 30);
    EXPECT_EQ(settings->scrambleCount(1), 40);
    EXPECT_EQ(settings->scrambleCount(2), 60);
    EXPECT_EQ(settings->scrambleCount(3), 80);
    EXPECT_EQ(settings->level(), 0);
    EXPECT_EQ(settings->played(), 0);
    EXPECT_EQ(settings->moves(), INT_MIN); // in range: the store does not validate
    EXPECT_FALSE(settings->savedGame().has_value());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SettingsStore, DamagedFileLoadsDefaultsAndSaveRepairsIt) {
    QByteArray junk;
    // The factor is odd, so each run of 256 steps yields every byte value once, starting 13, 252.
    // The 4096 bytes hold 16 such runs and are the same each time the test runs.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 7919 + 13) & 0xff);
    // Adds a group header without its closing bracket, a line with an empty key, and a last key
    // with neither value nor newline.
    junk += "\n[General\n=\\\\\\\"\nLevel";
    writeFile(junk);
    auto settings = loaded();
    EXPECT_EQ(settings->scrambleCount(2), 60);
    EXPECT_TRUE(prompter.boxes.empty());
    settings->setLevel(5);
    settings->setSavedGame("1;2;3");
    settings->save();
    auto again = loaded();
    EXPECT_EQ(again->level(), 5);
    EXPECT_EQ(again->savedGame(), std::optional<std::string>("1;2;3"));
}

// Keys a damaged file holds may not come back the same from a write and a
// read; the save still goes through, and the player's values with it.
TEST_F(SettingsStore, OddKeysInADamagedFileNeverStopASave) {
    // The first entry gives its length because it holds zero bytes, where the constructor without
    // a length would stop. The second names General both plainly and with G escaped as %47; the
    // third spells record keys once with a slash in the key and once in the group.
    const QByteArray files[] = {
        QByteArray("[;eneral]v=es=-4\nSavedGameExtraLargeScrambleCeral]v=e\n\0\0\0\0009s=]\nx=1\n",
                   60),
        "[General]\nLevel=3\n[%47eneral]\nLevel=7\n[]\n=5\n/x=2\n",
        "[Records]\nLevel01/BestTime=40\n[Records/Level01]\nFewestMoves=3\n",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        writeFile(file);
        auto settings = loaded();
        settings->setLevel(5);
        EXPECT_TRUE(settings->save());
        EXPECT_EQ(loaded()->level(), 5);
    }
}

// A save of the values, or of the zoom alone, keeps the records, and a save of
// the records keeps the values.
TEST_F(SettingsStore, EachKindOfSaveKeepsWhatTheOthersWrote) {
    // The three kinds of save alternate on one file, so each has something of another kind to
    // lose. BestTime goes from 40 to 35 and the zoom from 2 to 3, which shows that the later save
    // wins for its own values.
    auto settings = loaded();
    settings->setRecord("Level01/BestTime", 40);
    settings->setRecord("Custom-s2-b8-z0/FewestMoves", 17);
    ASSERT_TRUE(settings->saveRecords());
    settings->setLevel(6);
    settings->setWindowZoom(2);
    ASSERT_TRUE(settings->save());
    settings->setWindowZoom(3);
    ASSERT_TRUE(settings->saveWindowZoom());
    settings->setRecord("Level01/BestTime", 35);
    ASSERT_TRUE(settings->saveRecords());
    const auto again = loaded();
    EXPECT_EQ(again->level(), 6);
    EXPECT_EQ(again->windowZoom(), 3);
    // Comparing whole maps also catches a record too many, such as a setting mistaken for one.
    const std::map<std::string, int> expected{{"Custom-s2-b8-z0/FewestMoves", 17},
                                              {"Level01/BestTime", 35}};
    EXPECT_EQ(again->records(), expected);
}

TEST_F(SettingsStore, EveryValueSurvivesSaveAndLoad) {
    auto settings = loaded();
    // These counts, the flags and the numbers below all differ from the defaults, so a value that
    // was not read back cannot pass by chance.
    const int counts[4] = {1, 100, 7, 55};
    for (int size = 0; size < 4; ++size)
        settings->setScrambleCount(size, counts[size]);
    settings->setAlwaysShowHelp(false);
    settings->setMuteSoundEffects(true);
    settings->setAnimation(false);
    settings->setLevel(23);
    settings->setPlayed(3601);
    settings->setMoves(-4);
    // Bytes the text format must escape: quotes, backslash, '@', commas, newline, high bytes.
    const std::string text = "@@x;\"q\",\\;\n\t=\xe9\xff;-1;35";
    settings->setSavedGame(text.c_str());
    settings->save();

    auto back = loaded();
    for (int size = 0; size < 4; ++size)
        EXPECT_EQ(back->scrambleCount(size), counts[size]);
    EXPECT_FALSE(back->alwaysShowHelp());
    EXPECT_TRUE(back->muteSoundEffects());
    EXPECT_FALSE(back->animation());
    EXPECT_EQ(back->level(), 23);
    EXPECT_EQ(back->played(), 3601);
    EXPECT_EQ(back->moves(), -4);
    EXPECT_EQ(back->savedGame(), std::optional<std::string>(text));
}

// Another program may rewrite the saved game and its level without our values
// beside them; those then belong to no position and are read back empty, and
// the next save overwrites them.
TEST_F(SettingsStore, ValuesBesideTheSavedGameHoldOnlyForTheGameTheyCameWith) {
    auto settings = loaded();
    settings->setLevel(4);
    settings->setSavedGame("3;1;2;0");
    settings->setSavedHistory("1,0,2");
    settings->setSavedScramble("0,1,2;1,1,0");
    settings->setSavedAssisted(true);
    ASSERT_TRUE(settings->save());
    const auto same = loaded();
    EXPECT_EQ(same->savedHistory(), std::optional<std::string>("1,0,2"));
    EXPECT_EQ(same->savedScramble(), std::optional<std::string>("0,1,2;1,1,0"));
    EXPECT_TRUE(same->savedAssisted());

    // Each rewrite changes one half of the pair, the layout or the level, and leaves the other
    // alone: either change must be enough to drop the values.
    const struct {
        const char* what;
        const char* name;
        QVariant value;
    } rewrites[] = {{"another layout", "SavedGame", "2;1;3;0"}, {"another level", "Level", 5}};
    for (const auto& rewrite : rewrites) {
        SCOPED_TRACE(rewrite.what);
        // The save at the end of the previous round blanked these values on disk, but settings
        // still has them in memory.
        ASSERT_TRUE(settings->save()); // back to the game the values came with
        // The temporary QSettings writes its change out when it is destroyed at the end of this
        // statement, before the next load.
        QSettings(file.path(), QSettings::IniFormat).setValue(rewrite.name, rewrite.value);
        auto stale = loaded();
        // value_or accepts both a missing value and an empty one.
        EXPECT_EQ(stale->savedHistory().value_or(""), "");
        EXPECT_EQ(stale->savedScramble().value_or(""), "");
        EXPECT_FALSE(stale->savedAssisted());
        ASSERT_TRUE(stale->save());
        EXPECT_EQ(stored("SavedHistory").toString(), "");
        EXPECT_EQ(stored("SavedAssisted").toInt(), 0);
        EXPECT_EQ(loaded()->savedHistory().value_or(""), "");
    }
}

// Files written before the check existed keep their values: the level proves
// the history against the position when it loads.
TEST_F(SettingsStore, ValuesWithoutACheckAreKept) {
    // The quotes are needed: in this format a bare semicolon starts a comment and a bare comma
    // makes a list.
    writeFile("[General]\nLevel=2\nSavedGame=\"1;0\"\nSavedHistory=\"0,0,2\"\nSavedAssisted=1\n");
    const auto settings = loaded();
    EXPECT_EQ(settings->savedHistory(), std::optional<std::string>("0,0,2"));
    EXPECT_TRUE(settings->savedAssisted());
}

// A null clears the earlier "4;5" to an empty string, not to a missing value, so savedGame() has a
// value here while hasSavedGame() says no.
TEST_F(SettingsStore, NullSavedGameIsStoredAndReadAsNoSavedGame) {
    auto settings = loaded();
    settings->setSavedGame("4;5");
    settings->setSavedGame(nullptr);
    EXPECT_EQ(settings->savedGame(), std::optional<std::string>(""));
    EXPECT_FALSE(settings->hasSavedGame());
    settings->save();
    EXPECT_EQ(stored("SavedGame").toString(), "");
    EXPECT_FALSE(loaded()->hasSavedGame());
}

// Works on an object that was never loaded. No default count is 50, so a 50 in any size would show
// that an ignored write landed there.
TEST_F(SettingsStore, ScrambleCountOutsideTheSizesIsMinusOneAndIgnored) {
    Settings settings(showsWarning(), file.path());
    EXPECT_EQ(settings.scrambleCount(-1), -1);
    EXPECT_EQ(settings.scrambleCount(4), -1);
    settings.setScrambleCount(4, 50);
    settings.setScrambleCount(-1, 50);
    for (int size = 0; size < 4; ++size)
        EXPECT_NE(settings.scrambleCount(size), 50);
}

TEST_F(SettingsStore, UnusableLocationWarnsOnceAndLaterSavesDoNothing) {
    // The settings "folder" is a plain file, so neither the file nor its folder can exist.
    QDir().mkpath(file.folder());
    QFile blocker(file.folder() + "/Vantrope");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto settings = loaded();
    expectDefaults(*settings);
    // ASSERT, because the lines below index the first box.
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "You may play the game, but zelvo is unable to save your configuration "
              "information or game progress.");
    EXPECT_EQ(prompter.boxes[0].caption, "Unable to save");
    EXPECT_EQ(prompter.boxes[0].type, MessageBox::Ok | MessageBox::IconWarning);
    EXPECT_FALSE(prompter.boxes[0].centred);
    settings->setLevel(3);
    settings->save();
    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(file.path()));
}

// A folder stands where the file should be. The file inside shows afterwards that the folder was
// not removed and made anew.
TEST_F(SettingsStore, SomethingUnreadableInThePlaceOfTheFileIsNeverReplaced) {
    ASSERT_TRUE(QDir().mkpath(file.path()));
    QFile inside(file.path() + "/keep");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    auto settings = loaded();
    EXPECT_EQ(prompter.boxes.size(), 1u);
    settings->save();
    EXPECT_TRUE(QFileInfo(file.path()).isDir());
    EXPECT_TRUE(QFileInfo::exists(file.path() + "/keep"));
}

// Room for a lock file, not for the new settings.
void saveWithFileSizeLimit(Settings& settings, rlim_t bytes) {
    rlimit limit;
    // The limit holds for the whole process, so this function may run only in the child of a death
    // test. A write beyond it raises SIGXFSZ, which kills the process by default.
    limit.rlim_cur = limit.rlim_max = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    settings.save();
    // Reached only if the save fitted within the limit; the normal exit then fails the test, which
    // expects death by signal. _exit skips the exit handlers and static destructors in the child.
    _exit(0);
}

// The child runs out of file size in the middle of writing the new settings and
// dies of it; what it leaves behind must be the old file, byte for byte.
TEST_F(SettingsStore, CrashDuringSaveKeepsTheOldFile) {
    auto settings = loaded();
    settings->setLevel(4);
    settings->save();
    const QByteArray before = fileContent();
    // The old file lies well below the limit of 1024 bytes, so it is the 1500 digits set next that
    // push the new one past it.
    ASSERT_LT(before.size(), 600);

    settings->setSavedGame(std::string(1500, '7').c_str());
    settings->setLevel(9);
    // Only the forked child saves. The parent keeps level 9 in memory and unsaved, so the load
    // below must still find 4.
    EXPECT_EXIT(saveWithFileSizeLimit(*settings, 1024), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(fileContent(), before);
    EXPECT_EQ(loaded()->level(), 4);
}

} // namespace
