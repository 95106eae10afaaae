/*
 * Scores the two people of a pair through one shared routine; the entry points differ only in
 * their default weights and in the refusal they pass in. A caller adds the two values and reduces
 * the sum with PairResultIndex. A score with a refusal keeps value 0, so the refusal has to be
 * tested before adding.
 */
#include "pair_scores.h"

namespace gaon::readings {
namespace {

Score PersonScore(const BirthEntries& birth, bool withSex, const Weights& weights, const Message& refusal) {
    Score score;
    const std::optional<CalendarDate> date = BirthDateForScore(birth);
    if (!date) {
        score.refusal = refusal;
        return score;
    }
    // With weights 5, 3, 1, 7, solar 1990-05-12 and no hour number give 450 + 15 + 12 = 477, or
    // 486 with the sex term of 9.
    score.value = qint64(weights.year) * (date->year % 100) + qint64(weights.month) * date->month +
                  qint64(weights.day) * date->day + qint64(weights.hour) * HourBranchNumber(birth.hour.trimmed()) +
                  (withSex ? SexTerm(birth.sex) : 0);
    return score;
}

}  // namespace

qint64 SexTerm(const QString& sexText) { return sexText == kFemale ? 9 : 0; }

Score FirstPersonScore(const BirthEntries& person, bool withSex, const Weights& weights) {
    return PersonScore(person, withSex, weights, BirthDateRefusal());
}

Score PartnerScore(const BirthEntries& partner, bool withSex, const Weights& weights) {
    return PersonScore(partner, withSex, weights, PartnerBirthDateRefusal());
}

qint64 PairResultIndex(qint64 sum, qint64 pageCount) { return ReadingIndex(sum, 0, pageCount); }

Message PartnerBirthDateRefusal() {
    return {
        QStringLiteral("상대방의 태어난 날짜를 다시 선택해주시기 바랍니다!\n1881년부터 2043년까지의 날짜로 풀이할 수 "
                       "있습니다."),
        QStringLiteral("[경고] 생년월일 에러")};
}

}  // namespace gaon::readings
