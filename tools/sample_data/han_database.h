#pragma once
// The name tables' generator, open to the sample data's own checks.
#include "han_strokes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

struct HanEntry {
    int totalStrokes = 0;
    QList<RadicalFiling> kangXi;   // kRSKangXi, the dictionary's own filing
    QList<RadicalFiling> unicode;  // kRSUnicode
    QStringList readings;          // Korean readings, one syllable each
    bool education = false;        // a basic education Hanja
    bool name = false;             // approved for personal names
};

struct DictionaryEntry {
    int order = 0;  // position in the dictionary: a syllable's Hanja in order of common use
    QStringList meanings;
};

struct HanDatabase {
    QHash<char32_t, HanEntry> entries;
    QHash<QString, DictionaryEntry> dictionary;  // reading + Hanja
    QHash<char32_t, QStringList> entriesOf;      // Hanja -> the keys of its entries, in dictionary order
};

std::optional<HanDatabase> LoadHanDatabase(QString* error);

// The strokes name analysis counts for a character (원획, han_strokes.h).
int NameStrokes(const HanEntry& entry, char32_t code);

QStringList NameHanjaTableLines(const HanDatabase& db);
QStringList SurnameTableLines(const HanDatabase& db);
