/*
 * Writes a move as three comma-separated integers and reads it back, refusing text that strays
 * from that form.
 */
#include "play/Move.h"

#include <charconv>

namespace {

// A decimal int filling [begin, end) exactly, optionally negative.
std::optional<int> wholeNumber(const char* begin, const char* end) {
    int value = 0;
    const auto [last, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "3x" parses as 3 and only the test
    // on last refuses it.
    if (error != std::errc() || last != end || begin == end)
        return std::nullopt;
    return value;
}

} // namespace

std::string Move::toText() const {
    return std::to_string(cell.column) + ',' + std::to_string(cell.row) + ',' +
           std::to_string(axis);
}

std::optional<Move> Move::fromText(const std::string& text) {
    const size_t first = text.find(',');
    const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    const char* s = text.data();
    const auto column = wholeNumber(s, s + first);
    const auto row = wholeNumber(s + first + 1, s + second);
    // The last part runs to the end of the text, so a fourth number leaves a comma in it and
    // fails.
    const auto axis = wholeNumber(s + second + 1, s + text.size());
    if (!column || !row || !axis || *axis < Directions::Up || *axis > Directions::DownRight)
        return std::nullopt;
    return Move{{*column, *row}, *axis};
}
