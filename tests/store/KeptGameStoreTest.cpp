// The kept game's record on disk: read back exactly as written, taken whole
// or not at all, and never at the cost of anything else in the settings.
#include "store/KeptGameStore.h"
#include "store/KeptGameWriter.h"
#include "store/Settings.h"

#include "support/TestDoubles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <functional>

namespace {

KeptGameRecord sampleRecord() {
    KeptGameRecord record;
    record.table = true;
    record.level = 9;
    record.shape = 0;
    record.tileSize = 1;
    record.background = 2;
    record.layout = {3, -1, 0, 2, 1, -1};
    record.played = 3725;
    record.moves = 17;
    record.history = "1,2,0;3,4,1";
    record.scramble = "0,0,2;5,1,3;2,2,0";
    record.assisted = true;
    return record;
}

class KeptGameStoreTest : public testing::Test {
  protected:
    KeptGameStoreTest() {
        QDir().mkpath(QFileInfo(file.path()).absolutePath());
        // The player's settings, which nothing here may lose.
        Settings settings(nullptr, file.path());
        settings.load();
        settings.setSavedGame("5;4;3");
        settings.setLevel(4);
        settings.setMoves(12);
        settings.setRecord("Level03/BestTime", 77);
        settings.save();
        settings.saveRecords();
    }
    QByteArray bytes() const {
        QFile in(file.path());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    void setBytes(const QByteArray& content) {
        QFile out(file.path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }
    void expectSettingsWhole() {
        Settings settings(nullptr, file.path());
        settings.load();
        EXPECT_EQ(settings.savedGame().value_or(""), "5;4;3");
        EXPECT_EQ(settings.level(), 4);
        EXPECT_EQ(settings.moves(), 12);
        EXPECT_EQ(settings.records().at("Level03/BestTime"), 77);
    }
    // Changes the kept group's values with the check left as it was. The
    // change is made on a copy: QSettings locks a file in a way of its own.
    void tamper(const std::function<void(QSettings&)>& change) {
        const QString copy = file.folder() + QString("/edit%1.ini").arg(++edits);
        ASSERT_TRUE(QFile::copy(file.path(), copy));
        {
            QSettings store(copy, QSettings::IniFormat);
            store.beginGroup("KeptGame");
            change(store);
            store.endGroup();
        }
        QFile in(copy);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        setBytes(in.readAll());
    }
    // Changes the group's values and signs them as the game does: the check
    // covers every other value, by name.
    void changeAndSign(const std::function<void(QSettings&)>& change) {
        tamper([&change](QSettings& s) {
            change(s);
            s.remove("Check");
            QStringList keys = s.allKeys();
            keys.sort();
            QCryptographicHash hash(QCryptographicHash::Sha256);
            for (const QString& key : keys)
                hash.addData(key.toUtf8() + '=' + s.value(key).toString().toUtf8() + '\n');
            s.setValue("Check", QString::fromLatin1(hash.result().toHex()));
        });
    }
    KeptGameStore store() const { return KeptGameStore(file.path()); }

    TempSettingsFile file;
    int edits = 0;
};

TEST_F(KeptGameStoreTest, RecordComesBackExactlyAndLeavesTheSettingsAlone) {
    ASSERT_TRUE(store().write(sampleRecord()));
    EXPECT_EQ(store().read(), sampleRecord());
    expectSettingsWhole();

    // A save of the settings keeps the record; a clear keeps the settings.
    Settings settings(nullptr, file.path());
    settings.load();
    settings.setMoves(13);
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(store().read(), sampleRecord());
    ASSERT_TRUE(store().clear());
    EXPECT_FALSE(store().present());
    EXPECT_FALSE(store().read());
    settings.load();
    EXPECT_EQ(settings.moves(), 13);
    EXPECT_EQ(settings.savedGame().value_or(""), "5;4;3");
}

TEST_F(KeptGameStoreTest, ClearingNothingMakesNoFile) {
    QFile::remove(file.path());
    EXPECT_TRUE(store().clear());
    EXPECT_FALSE(QFileInfo::exists(file.path()));
}

TEST_F(KeptGameStoreTest, FreshLevelAndCustomLevelComeBack) {
    KeptGameRecord fresh;
    fresh.level = 5;
    fresh.shape = 1;
    KeptGameRecord custom = sampleRecord();
    custom.table = false;
    custom.level = 0;
    KeptGameRecord day = custom;
    day.day = 20261215;
    for (const KeptGameRecord& record : {fresh, custom, day}) {
        ASSERT_TRUE(store().write(record));
        EXPECT_EQ(store().read(), record);
    }
}

// Each write replaces the whole group: after a day's puzzle on the player's
// own picture, with a game code too, a plain custom level and then a fresh
// one carry no value of it.
TEST_F(KeptGameStoreTest, AWriteLeavesNothingOfTheRecordBefore) {
    KeptGameRecord day = sampleRecord();
    day.table = false;
    day.level = 0;
    day.pictureId = "d3adbeef";
    day.day = 20261215;
    day.code = "1EMS-1TVS-MAZ4";
    KeptGameRecord custom = day;
    custom.pictureId.clear();
    custom.day = 0;
    custom.code.clear();
    KeptGameRecord fresh;
    fresh.level = 5;
    ASSERT_TRUE(store().write(day));
    for (const KeptGameRecord& record : {custom, fresh}) {
        ASSERT_TRUE(store().write(record));
        EXPECT_EQ(store().read(), record);
        EXPECT_FALSE(bytes().contains("\nDay=")) << bytes().toStdString();
        EXPECT_FALSE(bytes().contains("\nPictureId=")) << bytes().toStdString();
        EXPECT_FALSE(bytes().contains("\nCode=")) << bytes().toStdString();
    }
}

// Whatever was done to the group, no record comes back and the rest of the
// settings reads as before.
TEST_F(KeptGameStoreTest, DamagedRecordsAreNoRecord) {
    struct Case {
        const char* what;
        std::function<void(QSettings&)> change;
    };
    const std::vector<Case> cases = {
        {"a cell changed", [](QSettings& s) { s.setValue("Layout", "3;-1;2;0;1;-1"); }},
        {"time changed", [](QSettings& s) { s.setValue("Played", "99999"); }},
        {"moves changed", [](QSettings& s) { s.setValue("Moves", "1"); }},
        {"a value gone", [](QSettings& s) { s.remove("History"); }},
        {"check gone", [](QSettings& s) { s.remove("Check"); }},
        {"check garbled", [](QSettings& s) { s.setValue("Check", "00ff"); }},
        {"a value added", [](QSettings& s) { s.setValue("Extra", "1"); }},
        {"level of another board", [](QSettings& s) { s.setValue("Level", "10"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store().write(sampleRecord()));
        tamper(c.change);
        EXPECT_FALSE(store().read());
        expectSettingsWhole();
    }
}

// Values that no game of ours writes, with a check that matches them: the
// record is refused for what it says, not for its check.
TEST_F(KeptGameStoreTest, RecordsNoGameWritesAreRefusedEvenWithAGoodCheck) {
    struct Case {
        const char* what;
        const char* name;
        QString value;
    };
    const std::vector<Case> cases = {
        {"later format", "Format", "2"},
        {"not a number", "Moves", "12a"},
        {"negative time", "Played", "-5"},
        {"table flag of 2", "Table", "2"},
        {"a layout token that is no number", "Layout", "3;x;0"},
        {"an empty layout token", "Layout", "3;;0"},
        {"a layout longer than any board", "Layout", QString("1;").repeated(40000) + "1"},
        {"a history longer than any game", "History",
         QString("1,2,0;").repeated(KeptGameStore::kMaxMovesChars / 6 + 1)},
        {"a number past 32 bits", "Level", "4294967296"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store().write(sampleRecord()));
        changeAndSign([&c](QSettings& s) { s.setValue(c.name, c.value); });
        EXPECT_FALSE(store().read());
        expectSettingsWhole();
    }
}

// A file cut short anywhere in the record: never a part of it.
TEST_F(KeptGameStoreTest, RecordCutShortIsNoRecord) {
    ASSERT_TRUE(store().write(sampleRecord()));
    const QByteArray whole = bytes();
    const qsizetype start = whole.indexOf("[KeptGame]");
    ASSERT_GE(start, 0);
    qsizetype end =
        whole.indexOf("\n[", start + 1) < 0 ? whole.size() : whole.indexOf("\n[", start + 1);
    if (whole.mid(end - 2, 2) == "\r\n") // Windows ends the last line with CR LF
        --end;
    for (qsizetype cut = start; cut < end - 1; ++cut) {
        SCOPED_TRACE(cut);
        setBytes(whole.left(cut) + whole.mid(end));
        EXPECT_FALSE(store().read());
    }
    setBytes(whole);
    EXPECT_EQ(store().read(), sampleRecord());
}

TEST_F(KeptGameStoreTest, AValueALaterVersionAddsIsCoveredByTheCheck) {
    ASSERT_TRUE(store().write(sampleRecord()));
    changeAndSign([](QSettings& s) { s.setValue("Zoom", "2"); });
    EXPECT_EQ(store().read(), sampleRecord());
}

TEST(KeptGameWriterTest, WritesTheNewestRecordAndAClearOnTheWayOut) {
    TempSettingsFile file;
    Settings(nullptr, file.path()).load(); // the settings the record goes beside
    KeptGameRecord record = sampleRecord();
    {
        KeptGameWriter writer{KeptGameStore(file.path())};
        for (int moves = 1; moves <= 20; ++moves) {
            record.moves = moves;
            writer.post(record);
        }
        writer.flush();
        EXPECT_EQ(KeptGameStore(file.path()).read(), record);
        EXPECT_GE(writer.writes(), 1);
        EXPECT_EQ(writer.failures(), 0);
        writer.post(std::nullopt);
    }
    EXPECT_FALSE(KeptGameStore(file.path()).present());
}

} // namespace
