#pragma once
// The saved layout as text: decimal tokens separated by ";".
#include <span>
#include <string>
#include <vector>

class SavedGameText {
  public:
    // "5;-1;12"; empty for no values; never longer than 1023 characters.
    static std::string joinIntegers(std::span<const int> values);
    // Splits at any of the delimiter characters (runs of them separate, empty
    // tokens never occur) and reads each token like atoi, saturating at the int
    // range. With out null only counts. Stores at most capacity values; returns
    // false when text is null (count untouched) or the array filled up first.
    static bool splitIntegers(const char* text, const char* delimiters, int* out, int capacity,
                              int& count);
    // Every value of such a text, read in one pass. Throws std::bad_alloc when
    // the values do not fit in memory.
    static std::vector<int> readIntegers(const std::string& text, const char* delimiters);
};
