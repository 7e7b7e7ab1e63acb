#pragma once
// A picture's words that cannot be set in their box, or not in the picture's font.
#include <stdexcept>
#include <string>

class TextDoesNotFit : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
