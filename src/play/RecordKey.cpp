/*
 * Turns a record key into its text and parses such text back. The parsers run a KeyReader straight
 * through without testing each step: the first mismatch clears ok_, later calls then take nothing,
 * and finished() gives the verdict, refusing leftover characters as well. Custom and picture keys
 * are then turned into a LevelSpec by planOf(), so that its validate() judges their ranges.
 */
#include "play/RecordKey.h"

#include <cstdio>
#include <string_view>

namespace {

// Reads the text front to back; a part that is not there spoils the rest.
class KeyReader {
  public:
    explicit KeyReader(std::string_view text) : rest_(text) {}

    bool literal(std::string_view word) {
        ok_ = ok_ && rest_.starts_with(word);
        if (ok_)
            rest_.remove_prefix(word.size());
        return ok_;
    }
    // One decimal digit: every part of a key is below ten.
    int digit() {
        ok_ = ok_ && !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9';
        // The -1 only fills the field; ok_ is already false, so finished() will refuse the key.
        if (!ok_)
            return -1;
        const int value = rest_[0] - '0';
        rest_.remove_prefix(1);
        return value;
    }
    std::string word(size_t length) {
        // Takes characters of any kind; for a picture id, validate() checks later that they are
        // hexadecimal.
        ok_ = ok_ && rest_.size() >= length;
        if (!ok_)
            return {};
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return taken;
    }
    bool finished() const { return ok_ && rest_.empty(); }

  private:
    std::string_view rest_;
    bool ok_ = true;
};

LevelSpec planOf(const RecordKey& key) {
    // Filled by position, so this depends on shape, tileSize and background staying the first
    // three members of LevelSpec, in that order.
    LevelSpec plan{key.shape, key.tileSize, key.background};
    if (key.kind == RecordKey::Kind::Picture) {
        plan.background = kOwnPictureBackground;
        plan.pictureId = key.pictureId;
    }
    return plan;
}

std::optional<RecordKey> tableLevelOf(std::string_view text) {
    KeyReader reader(text);
    reader.literal("Level");
    const int tens = reader.digit();
    const int ones = reader.digit();
    // "Level07" gives index 6. "Level00" gives -1 and "Level25" gives 24, and both are refused
    // below.
    const int index = tens * 10 + ones - 1;
    if (!reader.finished() || index < 0 || index >= kLevelCount)
        return std::nullopt;
    return RecordKey::ofTableLevel(index);
}

std::optional<RecordKey> customOf(std::string_view text) {
    KeyReader reader(text);
    RecordKey key;
    key.kind = RecordKey::Kind::Custom;
    reader.literal("Custom-s");
    key.shape = reader.digit();
    reader.literal("-b");
    key.background = reader.digit();
    reader.literal("-z");
    key.tileSize = reader.digit();
    const LevelSpec plan = planOf(key);
    // Background digit 9 would mean a player's picture, which has a key form of its own, so it is
    // not accepted here.
    if (!reader.finished() || !plan.isValid() || plan.hasOwnPicture())
        return std::nullopt;
    return key;
}

std::optional<RecordKey> pictureOf(std::string_view text) {
    KeyReader reader(text);
    RecordKey key;
    key.kind = RecordKey::Kind::Picture;
    reader.literal("Picture-");
    key.pictureId = reader.word(LevelSpec::kPictureIdLength);
    reader.literal("-s");
    key.shape = reader.digit();
    reader.literal("-z");
    key.tileSize = reader.digit();
    if (!reader.finished() || !planOf(key).isValid())
        return std::nullopt;
    return key;
}

} // namespace

RecordKey RecordKey::ofTableLevel(int index) {
    RecordKey key;
    key.level = index;
    return key;
}

RecordKey RecordKey::ofCustom(const LevelSpec& plan) {
    // Tested before the picture, so every puzzle of the day shares one key whatever its board or
    // date.
    if (plan.day)
        return ofDayPuzzle();
    RecordKey key;
    key.shape = plan.shape;
    key.tileSize = plan.tileSize;
    if (plan.hasOwnPicture()) {
        // background stays 0 here, as it does in pictureOf(), so a key made from a plan equals the
        // one read back from its text.
        key.kind = Kind::Picture;
        key.pictureId = plan.pictureId;
    } else {
        key.kind = Kind::Custom;
        key.background = plan.background;
    }
    return key;
}

std::optional<RecordKey> RecordKey::read(const std::string& text) {
    if (text == kDayPuzzle)
        return ofDayPuzzle();
    // The forms begin with different words, so at most one parser can accept a text and their
    // order does not affect the result.
    if (auto key = tableLevelOf(text))
        return key;
    if (auto key = customOf(text))
        return key;
    return pictureOf(text);
}

std::string RecordKey::text() const {
    switch (kind) {
    case Kind::TableLevel: {
        char text[32] = {};
        // Shown numbers start at 1 and are padded to two digits, the exact width tableLevelOf()
        // reads.
        std::snprintf(text, sizeof text, "Level%02d", level + 1);
        return text;
    }
    case Kind::Custom:
        return "Custom-s" + std::to_string(shape) + "-b" + std::to_string(background) + "-z" +
               std::to_string(tileSize);
    case Kind::Picture:
        return "Picture-" + pictureId + "-s" + std::to_string(shape) + "-z" +
               std::to_string(tileSize);
    case Kind::DayPuzzle:
        return kDayPuzzle;
    }
    return {};
}
