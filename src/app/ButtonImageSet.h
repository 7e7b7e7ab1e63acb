#pragma once
#include "platform/Picture.h"

#include <array>

enum class ButtonState { Normal = 0, Pressed = 1, Disabled = 2 };

// The faces of a shaped button, indexed by ButtonState; a picture left out stays empty.
struct ButtonImageSet {
    std::array<Picture, 3> images;
    Picture& operator[](ButtonState s) { return images[size_t(s)]; }
    const Picture& operator[](ButtonState s) const { return images[size_t(s)]; }
};
