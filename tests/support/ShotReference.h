#pragma once
// A picture held against a reference kept beside a test's sources: the mean
// colour of each square block of an area, so that a tile out of place, a wrong
// picture, colour, mark or scale shows, while the small differences another Qt
// or JPEG build makes in antialiasing stay within the tolerance. The picture
// itself is saved in the shots folder for looking at. With
// ZELVO_WRITE_SHOT_REFERENCES=1 the references are written anew (look at the
// shots first).
#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

// The mean colour of each block × block square of area, one pixel a block.
QImage meanBlocks(const QImage& image, const QRect& area, int block);

// name.png in the shots folder, and its blocks against folder/name.png.
::testing::AssertionResult matchesReference(const QImage& image, const QRect& area, int block,
                                            const QString& folder, const QString& name);
