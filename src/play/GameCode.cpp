/*
 * Turns a game's settings into a short typed code and back. Writing packs the fields into one
 * number, appends a check and spells the bits out after a version character. Reading drops
 * separators, then tests version, length, check and field ranges in that order, and the first
 * failure decides the refusal reported. Both directions share the alphabet, the bit widths and
 * checkOf(), so changing one of these under the same version makes existing codes unreadable.
 */
#include "play/GameCode.h"

#include "play/Level.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {

// Crockford's base 32: no I, L, O or U, so nothing reads as another.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBitsPerChar = 5;

// Version 1's fields, from the high bits down; the check fills the low bits.
constexpr int kShapeBits = 2;
constexpr int kSizeBits = 2;
constexpr int kBackgroundBits = 4;
constexpr int kCountBits = 7;
constexpr int kSeedBits = 31;
constexpr int kCheckBits = 9;
constexpr int kPayloadBits = kShapeBits + kSizeBits + kBackgroundBits + kCountBits + kSeedBits;
// 2 + 2 + 4 + 7 + 31 = 46 payload bits and 9 check bits make 55, exactly eleven characters of 5
// bits after the version character.
static_assert(kPayloadBits + kCheckBits == (GameCode::kLength - 1) * kBitsPerChar);

int valueOf(char c) {
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    if (upper == 'O')
        return 0;
    if (upper == 'I' || upper == 'L')
        return 1;
    const auto at = kAlphabet.find(upper);
    return at == std::string_view::npos ? -1 : int(at);
}

// FNV-1a over the version and the payload's bytes, folded to the check's width.
std::uint32_t checkOf(int version, std::uint64_t payload) {
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    mix(std::uint8_t(version));
    // Taken by shifting, low byte first, so the check does not depend on the machine's byte order.
    for (int i = 0; i < 8; ++i)
        mix(std::uint8_t(payload >> (8 * i)));
    return (hash ^ (hash >> kCheckBits) ^ (hash >> 2 * kCheckBits)) & ((1u << kCheckBits) - 1);
}

// Nothing is masked here: a field wider than its bits would spill into the one above it, so the
// code must be valid. Shape 1, tile size 2 and background 3 give 1, then 1 * 4 + 2 = 6, then 6 *
// 16 + 3 = 99.
std::uint64_t payloadOf(const GameCode& code) {
    std::uint64_t bits = std::uint64_t(code.shape);
    bits = bits << kSizeBits | std::uint64_t(code.tileSize);
    bits = bits << kBackgroundBits | std::uint64_t(code.background);
    bits = bits << kCountBits | std::uint64_t(code.scrambleCount);
    bits = bits << kSeedBits | std::uint64_t(code.seed);
    return bits;
}

GameCode codeOf(std::uint64_t payload) {
    GameCode code;
    // Cuts the lowest bits off the payload, so the fields must come out in the reverse of the
    // order payloadOf() put them in. The widest, 31 bits, still fits a non-negative int.
    const auto take = [&payload](int bits) {
        const int value = int(payload & ((std::uint64_t(1) << bits) - 1));
        payload >>= bits;
        return value;
    };
    code.seed = std::uint32_t(take(kSeedBits));
    code.scrambleCount = take(kCountBits);
    code.background = take(kBackgroundBits);
    code.tileSize = take(kSizeBits);
    code.shape = take(kShapeBits);
    return code;
}

GameCode::Reading refused(GameCode::Reading::Refusal why) {
    GameCode::Reading reading;
    reading.refusal = why;
    return reading;
}

// Dashes and spaces, in UTF-8, that a keyboard, a word processor or a copy from
// a web page may put between the groups in place of '-' and ' '.
constexpr std::array<std::string_view, 19> kSeparators = {
    "-",      " ",      "\t",     "\u00a0", "\u00ad", "\u2010", "\u2011",
    "\u2012", "\u2013", "\u2014", "\u2015", "\u2212", "\u2007", "\u2009",
    "\u200b", "\u202f", "\ufe63", "\uff0d", "\u3000"};

// The length in bytes of the separator at the start of text, 0 if there is none. No separator
// begins another, so their order in the table does not matter.
size_t separatorAt(std::string_view text) {
    for (const std::string_view separator : kSeparators)
        if (text.starts_with(separator))
            return separator.size();
    return 0;
}

// The character that starts text, whole, when it is well-formed UTF-8 and safe
// to repeat in a message of one line: no control, no line or paragraph break,
// nothing that turns the direction of the text. Empty otherwise.
std::string quotableAt(std::string_view text) {
    // Reads the first byte unchecked, so text must not be empty.
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x80)
        return std::isprint(byte(0)) ? std::string(1, text[0]) : std::string();
    const size_t length = byte(0) >= 0xf0 ? 4 : byte(0) >= 0xe0 ? 3 : byte(0) >= 0xc2 ? 2 : 0;
    if (length == 0 || byte(0) > 0xf4 || text.size() < length)
        return {};
    // Keeps the lead byte's own bits, then each following byte adds six: C3 A9 gives 3, then 3 *
    // 64 + 0x29 = 0xE9.
    std::uint32_t point = byte(0) & (0x7fu >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return {};
        point = point << 6 | (byte(i) & 0x3fu);
    }
    // The smallest code point each length may encode, indexed by length; anything less is an
    // overlong form, which is not well-formed.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool unsafe = point < least[length] || point > 0x10ffff || point < 0xa0 ||
                        (point >= 0xd800 && point <= 0xdfff) ||
                        (point >= 0x200e && point <= 0x200f) ||
                        (point >= 0x2028 && point <= 0x202e) ||
                        (point >= 0x2066 && point <= 0x2069) || point == 0xfeff;
    return unsafe ? std::string() : std::string(text.substr(0, length));
}

// U is a letter, only not one of ours.
GameCode::Reading refusedCharacter(std::string_view rest) {
    if (rest[0] == 'U' || rest[0] == 'u')
        return refused(GameCode::Reading::Refusal::LetterU);
    GameCode::Reading reading = refused(GameCode::Reading::Refusal::Character);
    reading.character = quotableAt(rest);
    return reading;
}

} // namespace

bool GameCode::isValid() const {
    return !plan().hasOwnPicture() && plan().isValid();
}

LevelSpec GameCode::plan(int day) const {
    LevelSpec plan;
    plan.shape = shape;
    plan.tileSize = tileSize;
    plan.background = background;
    plan.seed = seed;
    plan.scrambleCount = scrambleCount;
    plan.day = day;
    return plan;
}

std::optional<GameCode> GameCode::of(const LevelSpec& plan) {
    if (!plan.seed)
        return std::nullopt;
    // Filled by position, so this order must match the order in which GameCode declares its
    // fields.
    const GameCode code{plan.shape, plan.tileSize, plan.background, plan.scrambleCount, *plan.seed};
    // Settings outside the valid ranges get no code, which keeps payloadOf()'s fields within their
    // bits.
    return code.isValid() ? std::optional(code) : std::nullopt;
}

std::string GameCode::text() const {
    const std::uint64_t payload = payloadOf(*this);
    const std::uint64_t bits = payload << kCheckBits | checkOf(kVersion, payload);
    std::string chars(1, kAlphabet[kVersion]);
    // Highest five bits first: i runs from 10 down to 0, shifting by 50 down to 0.
    for (int i = kLength - 2; i >= 0; --i)
        chars += kAlphabet[size_t((bits >> (i * kBitsPerChar)) & 31)];
    return chars.substr(0, 4) + "-" + chars.substr(4, 4) + "-" + chars.substr(8, 4);
}

GameCode::Reading GameCode::read(const std::string& typed) {
    std::string chars;
    const std::string_view text = typed;
    for (size_t at = 0; at < text.size();) {
        // Tested before valueOf(), which would refuse a dash or space as a foreign character.
        if (const size_t skip = separatorAt(text.substr(at))) {
            at += skip;
            continue;
        }
        if (valueOf(text[at]) < 0)
            return refusedCharacter(text.substr(at));
        chars += text[at++];
        // One character too many is enough to know the length is wrong; whatever follows is not
        // looked at.
        if (chars.size() > size_t(kLength))
            break;
    }
    using Refusal = Reading::Refusal;
    if (chars.empty())
        return refused(Refusal::Empty);
    // Judged before the length, so a code of another version is reported as such even when its
    // length differs too.
    const int version = valueOf(chars[0]);
    if (version != kVersion) {
        Reading reading = refused(Refusal::Version);
        reading.version = version;
        return reading;
    }
    if (chars.size() != size_t(kLength)) {
        Reading reading = refused(Refusal::Length);
        reading.length = int(chars.size()); // reading stops one past a whole code
        return reading;
    }
    std::uint64_t bits = 0;
    for (size_t i = 1; i < chars.size(); ++i)
        bits = bits << kBitsPerChar | std::uint64_t(valueOf(chars[i]));
    const std::uint64_t payload = bits >> kCheckBits;
    const GameCode code = codeOf(payload);
    // A matching check does not prove the fields are in range, since their bits can hold values a
    // level does not allow, so both are tested.
    if ((bits & ((1u << kCheckBits) - 1)) != checkOf(version, payload) || !code.isValid())
        return refused(Refusal::Mistyped);
    Reading reading;
    reading.code = code;
    return reading;
}

std::optional<GameCode> GameCode::ofLevel(const Level& level) {
    if (!level.scrambleSeed())
        return std::nullopt;
    LevelSpec plan = LevelSpec::of(level.entry());
    // The seed and count come from the level itself and replace those of its entry; of() then
    // refuses a plan that a code cannot carry.
    plan.seed = level.scrambleSeed();
    plan.scrambleCount = level.scrambleCount();
    return of(plan);
}
