#include "play/GameCode.h"

#include "play/Level.h"

#include <array>
#include <cctype>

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
static_assert(kPayloadBits + kCheckBits == (GameCode::kLength - 1) * kBitsPerChar);

constexpr int kMaxCount = 100;
constexpr std::uint32_t kSeedLimit = 0x7fffffffu; // minstd_rand's modulus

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
    for (int i = 0; i < 8; ++i)
        mix(std::uint8_t(payload >> (8 * i)));
    return (hash ^ (hash >> kCheckBits) ^ (hash >> 2 * kCheckBits)) & ((1u << kCheckBits) - 1);
}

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

GameCode::Reading refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

} // namespace

bool GameCode::isValid() const {
    return shape >= 0 && shape <= 2 && tileSize >= 0 && tileSize <= 3 && background >= 0 &&
           background <= 8 && scrambleCount >= 1 && scrambleCount <= kMaxCount && seed >= 1 &&
           seed < kSeedLimit;
}

std::string GameCode::text() const {
    const std::uint64_t payload = payloadOf(*this);
    const std::uint64_t bits = payload << kCheckBits | checkOf(kVersion, payload);
    std::string chars(1, kAlphabet[kVersion]);
    for (int i = kLength - 2; i >= 0; --i)
        chars += kAlphabet[size_t((bits >> (i * kBitsPerChar)) & 31)];
    return chars.substr(0, 4) + "-" + chars.substr(4, 4) + "-" + chars.substr(8, 4);
}

GameCode::Reading GameCode::read(const std::string& typed) {
    std::string chars;
    for (const char c : typed) {
        if (c == '-' || c == ' ' || c == '\t')
            continue;
        if (valueOf(c) < 0) {
            const bool printable = std::isprint(static_cast<unsigned char>(c));
            return refused(printable ? "A game code has only letters and digits, and never '" +
                                           std::string(1, c) + "'."
                                     : "A game code has only letters and digits.");
        }
        chars += c;
        if (chars.size() > size_t(kLength))
            break;
    }
    if (chars.empty())
        return refused("No game code was given.");
    const int version = valueOf(chars[0]);
    if (version != kVersion)
        return refused("This game code is of version " + std::to_string(version) +
                       ", which this zelvo does not know (it reads version " +
                       std::to_string(kVersion) + ").");
    if (chars.size() != size_t(kLength))
        return refused(
            "A game code has " + std::to_string(kLength) + " letters and digits; this one has " +
            (chars.size() > size_t(kLength) ? "more" : std::to_string(chars.size())) + ".");
    std::uint64_t bits = 0;
    for (size_t i = 1; i < chars.size(); ++i)
        bits = bits << kBitsPerChar | std::uint64_t(valueOf(chars[i]));
    const std::uint64_t payload = bits >> kCheckBits;
    const GameCode code = codeOf(payload);
    if ((bits & ((1u << kCheckBits) - 1)) != checkOf(version, payload) || !code.isValid())
        return refused("This game code has a mistyped letter or digit.");
    return {code, {}};
}

std::optional<GameCode> GameCode::ofLevel(const Level& level) {
    if (!level.scrambleSeed())
        return std::nullopt;
    const LevelEntry& entry = level.entry();
    GameCode code{entry.shape, entry.tileSize, entry.background, level.scrambleCount(),
                  *level.scrambleSeed()};
    if (!code.isValid())
        return std::nullopt;
    return code;
}

LevelEntry GameCode::entry() const {
    LevelEntry custom = customTable[0];
    custom.shape = shape;
    custom.tileSize = tileSize;
    custom.background = background;
    return custom;
}
