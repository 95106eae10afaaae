#pragma once
// The arithmetic of the two-person readings: a weighted score for each of the two persons
// and the page index of their sum. The dating window adds the reading date weighed like the
// one-person target date (DateScore).
//
// As in the one-person readings every sum is a wide integer, every index the mathematical
// remainder (0 .. page count - 1), and a date the calendar does not hold is refused instead
// of being weighed.
#include "readings/entries.h"
#include "readings/scores.h"

#include <optional>

namespace gaon::readings {

inline constexpr Weights kFirstPersonWeights{5, 3, 1, 7};
inline constexpr Weights kPartnerWeights{1, 3, 5, 7};

// The compatibility readings weigh each person's sex: 9 for exactly "여자" (blanks count),
// nothing for any other text.
qint64 SexTerm(const QString& sexText);

// year weight x (year mod 100) + month weight x month + day weight x day + hour weight x the
// hour's number, plus the sex term when asked for. The date is read like the one-person
// birth date (three texts joined, split by position, a lunar date converted to solar);
// the hour text is trimmed.
Score FirstPersonScore(const BirthEntries& person, bool withSex, const Weights& weights = kFirstPersonWeights);
Score PartnerScore(const BirthEntries& partner, bool withSex, const Weights& weights = kPartnerWeights);

// ResultIndex of a pair: the sum modulo the page count, never negative. The page count must
// be positive.
qint64 PairResultIndex(qint64 sum, qint64 pageCount);

Message PartnerBirthDateRefusal();

}  // namespace gaon::readings
