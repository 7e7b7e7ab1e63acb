#include "store/SavedGameText.h"

#include <climits>
#include <cstring>

namespace {

constexpr std::size_t kMaxTextLength = 1023;

bool isDelimiter(unsigned char c, const char* delimiters) {
    return c != 0 && delimiters != nullptr && std::strchr(delimiters, c) != nullptr;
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

bool SavedGameText::splitIntegers(const char* text, const char* delimiters, int* out, int capacity,
                                  int& count) {
    if (text == nullptr)
        return false;
    count = 0;
    const char* p = text;
    while (true) {
        while (isDelimiter(static_cast<unsigned char>(*p), delimiters))
            ++p;
        if (*p == '\0')
            return true;
        const char* tokenEnd = p;
        while (*tokenEnd != '\0' && !isDelimiter(static_cast<unsigned char>(*tokenEnd), delimiters))
            ++tokenEnd;
        if (count < capacity) {
            if (out != nullptr)
                out[count] = readInteger(p, tokenEnd);
            ++count;
        } else if (out != nullptr) {
            return false;
        } else if (count < INT_MAX) {
            ++count;
        }
        p = tokenEnd;
    }
}
