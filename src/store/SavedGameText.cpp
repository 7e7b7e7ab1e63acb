#include "store/SavedGameText.h"

#include <climits>
#include <cstring>

namespace {

constexpr std::size_t kMaxTextLength = 1023;

// A plain scan: the lists are a character or two, and this runs for every
// character of a saved layout.
bool isDelimiter(unsigned char c, const char* delimiters) {
    if (c == 0 || delimiters == nullptr)
        return false;
    for (const char* d = delimiters; *d != '\0'; ++d) {
        if (static_cast<unsigned char>(*d) == c)
            return true;
    }
    return false;
}

// The C library's isspace in the "C" locale; locale-free so that any byte is safe.
bool isBlank(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// atoi over [begin, end), but saturating at the int range instead of overflowing.
int readInteger(const char* begin, const char* end) {
    const char* p = begin;
    while (p < end && isBlank(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value >= limit) {
            value = limit; // saturated; the rest of the digits cannot bring it back
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

std::string SavedGameText::joinIntegers(std::span<const int> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size() && text.size() < kMaxTextLength; ++i) {
        if (i > 0)
            text += ';';
        text += std::to_string(values[i]);
    }
    if (text.size() > kMaxTextLength)
        text.resize(kMaxTextLength);
    return text;
}

namespace {

// Calls take(begin, end) for every token; stops early when take returns false.
template <typename Take> void forEachToken(const char* text, const char* delimiters, Take take) {
    const char* p = text;
    while (true) {
        while (isDelimiter(static_cast<unsigned char>(*p), delimiters))
            ++p;
        if (*p == '\0')
            return;
        const char* tokenEnd = p;
        while (*tokenEnd != '\0' && !isDelimiter(static_cast<unsigned char>(*tokenEnd), delimiters))
            ++tokenEnd;
        if (!take(p, tokenEnd))
            return;
        p = tokenEnd;
    }
}

} // namespace

bool SavedGameText::splitIntegers(const char* text, const char* delimiters, int* out, int capacity,
                                  int& count) {
    if (text == nullptr)
        return false;
    count = 0;
    bool filled = false;
    forEachToken(text, delimiters, [&](const char* begin, const char* end) {
        if (count < capacity) {
            if (out != nullptr)
                out[count] = readInteger(begin, end);
            ++count;
        } else if (out != nullptr) {
            filled = true;
            return false;
        } else if (count < INT_MAX) {
            ++count;
        }
        return true;
    });
    return !filled;
}

std::vector<int> SavedGameText::readIntegers(const std::string& text, const char* delimiters) {
    std::vector<int> values;
    values.reserve(text.size() / 2 + 1); // a token and its delimiter take two characters at least
    forEachToken(text.c_str(), delimiters, [&values](const char* begin, const char* end) {
        values.push_back(readInteger(begin, end));
        return true;
    });
    return values;
}
