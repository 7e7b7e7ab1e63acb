/*
 * Keeps one drawn line of text as two pixel blocks, before and after, both covering the clipped
 * rectangle. draw asks matches whether the arguments, the text state and the pixels now underneath
 * equal those recorded. If they do, it copies the after block back; if not, it draws through the
 * canvas and records everything anew. Both blocks are indexed through area_, so area_ has to be
 * set before copyOut runs.
 */
#include "platform/CanvasTextStamp.h"

#include <algorithm>
#include <cstring>

namespace {
// The part of a rectangle on the canvas (empty when none is).
Rect clippedTo(const Canvas& dc, const Rect& rect) {
    const Rect area{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, dc.width()),
                    std::min(rect.bottom, dc.height())};
    return area.left < area.right && area.top < area.bottom ? area : Rect{};
}
} // namespace

bool CanvasTextStamp::matches(const Canvas& dc, std::string_view text, const Rect& rect,
                              TextAlign align) const {
    if (!valid_ || text != text_ || rect != rect_ || align != align_ ||
        dc.textColour() != textColour_ || dc.backgroundColour() != backgroundColour_ ||
        dc.backgroundMode() != backgroundMode_ || clippedTo(dc, rect) != area_ ||
        dc.font() != font_)
        return false;
    // The area test above has to pass first: it ensures that these rows lie on this canvas and
    // that under_ has their size. An empty area compares no rows and matches.
    const size_t rowLength = size_t(area_.width());
    for (int y = area_.top; y < area_.bottom; ++y)
        if (std::memcmp(dc.row(y) + area_.left, &under_[size_t(y - area_.top) * rowLength],
                        rowLength * sizeof(std::uint32_t)) != 0)
            return false;
    return true;
}

void CanvasTextStamp::copyOut(const Canvas& dc, std::vector<std::uint32_t>& pixels) const {
    const size_t rowLength = size_t(area_.width());
    pixels.resize(rowLength * size_t(area_.height()));
    for (int y = area_.top; y < area_.bottom; ++y)
        std::copy_n(dc.row(y) + area_.left, rowLength,
                    pixels.begin() + std::ptrdiff_t(size_t(y - area_.top) * rowLength));
}

void CanvasTextStamp::draw(Canvas& dc, std::string_view text, const Rect& rect, TextAlign align) {
    if (matches(dc, text, rect, align)) {
        const size_t rowLength = size_t(area_.width());
        for (int y = area_.top; y < area_.bottom; ++y)
            std::copy_n(&drawn_[size_t(y - area_.top) * rowLength], rowLength,
                        dc.row(y) + area_.left);
        return;
    }
    // Stays false until every field is recorded, so an exception part way leaves nothing that
    // could match.
    valid_ = false;
    area_ = clippedTo(dc, rect);
    // Has to come before drawText, which overwrites these pixels.
    copyOut(dc, under_);
    dc.drawText(text, rect, align);
    copyOut(dc, drawn_);
    text_.assign(text);
    rect_ = rect;
    align_ = align;
    font_ = dc.font();
    textColour_ = dc.textColour();
    backgroundColour_ = dc.backgroundColour();
    backgroundMode_ = dc.backgroundMode();
    valid_ = true;
}
