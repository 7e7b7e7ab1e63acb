/*
 * Holds the untranslated names of a custom level's choices, marked so that the translation tools
 * collect them. The position in a list is the code itself, so reordering or inserting entries
 * would rename levels already stored.
 */
#pragma once

#include <QtGlobal>
#include <array>

// What the player reads for a custom level's choices, indexed by their stored codes;
// translated where shown (LevelNames::choiceName).
inline constexpr std::array<const char*, 3> kShapeNames = {
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Triangle"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Square"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Hexagon")};
// Smallest first: code 0 is Small and code 3 is Extra Large. The new game dialog lists the sizes
// the other way round and converts.
inline constexpr std::array<const char*, 4> kTileSizeNames = {
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Small"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Medium"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Large"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Extra Large")};
inline constexpr std::array<const char*, 9> kBackgroundNames = {
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Colored"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Portal"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Forest Floor"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Hoover Dam"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Sidewalk"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Ruins"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Waterfall"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Dragon"),
    QT_TRANSLATE_NOOP("CustomChoiceNames", "Swirl")};
