/*
 * Moves one brightness value through the fade-in and the press fade; the return values tell the
 * caller when ticks start and end.
 */
#include "game/BoardFade.h"

#include <utility>

namespace {
constexpr float kFadeInStep = 0.01f;
constexpr float kPressStep = 0.025f;
// The whole way from 1.0 to kDimmed, so one tick finishes it.
constexpr float kQuickPressStep = 0.6f;
} // namespace

void BoardFade::fadeInStep(bool animated) {
    brightness_ += animated ? kFadeInStep : 1.0f;
    if (brightness_ >= 1.0f)
        brightness_ = 1.0f;
}

bool BoardFade::startPress(bool dim, bool animated) {
    const float step = animated ? kPressStep : kQuickPressStep;
    step_ = dim ? -step : step;
    // False while a fade runs: it just changes direction.
    return !std::exchange(pressFading_, true);
}

bool BoardFade::pressStep() {
    brightness_ += step_;
    if (brightness_ > kDimmed && brightness_ < 1.0f)
        return false;
    pressFading_ = false;
    brightness_ = brightness_ <= kDimmed ? kDimmed : 1.0f;
    return true;
}

bool BoardFade::stop() {
    brightness_ = 1.0f;
    return std::exchange(pressFading_, false);
}
