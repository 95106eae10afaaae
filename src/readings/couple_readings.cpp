#include "couple_readings.h"

#include "readings/input_lists.h"
#include "readings/pair_scores.h"
#include "readings/person_loading.h"
#include "readings/result_pages.h"
#include "readings/result_road.h"

namespace gaon::readings {

CoupleEntries DefaultCoupleEntries(const QDate& today) {
    const InputEntries one = DefaultEntries(today);
    CoupleEntries e;
    e.person = one.person;
    e.partner = one.person;
    e.partner.year = BirthYearItems()[kDefaultPartnerYearIndex];
    e.partner.month = MonthItems()[kDefaultPartnerMonthIndex];
    e.partner.day = DayItems()[kDefaultPartnerDayIndex];
    e.partner.sex = kFemale;
    e.target = one.target;
    return e;
}

std::optional<QString> OppositeSex(const QString& sexText) {
    if (sexText == kMale) return kFemale;
    if (sexText == kFemale) return kMale;
    return std::nullopt;
}

QString DatingHeaderPicture(const QString& title) {
    QString picture;
    const QString head = title.left(2);
    if (head == u"공주") picture = QStringLiteral("공주_데이트.gif");
    if (head == u"왕자") picture = QStringLiteral("왕자_데이트.gif");
    if (head == u"남성") picture = QStringLiteral("남성_데이트.gif");
    if (head == u"여성") picture = QStringLiteral("여성_데이트.gif");
    if (title == u"여성전용운세_오늘불타는섹스궁합") picture = QStringLiteral("여성운세_오늘섹스감도.gif");
    if (title == u"남성전용운세_오늘불타는섹스궁합") picture = QStringLiteral("남성운세_오늘섹스감도.gif");
    return picture;
}

QString CompatibilityHeaderPicture(const QString& title) {
    return title.isEmpty() ? QString() : title + QStringLiteral(".gif");
}

bool LoadFirstPerson(CoupleEntries& entries, const QList<persons::PersonRecord>& rows, const QString& registeredName) {
    // A matching row never has an empty name, so the name tells whether one was found.
    InputEntries first;
    first.person = entries.person;
    PersonDbReader(first, rows, registeredName);
    if (first.name.isEmpty()) return false;
    entries.name = first.name;
    entries.person = first.person;
    if (const std::optional<QString> other = OppositeSex(entries.person.sex)) entries.partner.sex = *other;
    return true;
}

CoupleOutcome CoupleResultRoad(CoupleForm form, const ReadingCopy& reading, const CoupleEntries& entries,
                               const QDate& today) {
    CoupleOutcome out;
    // Without a page count no index names a page.
    if (reading.pageCount <= 0) {
        out.refusal = NoPageCountRefusal();
        return out;
    }
    const bool withSex = form == CoupleForm::Compatibility;
    const Score first = FirstPersonScore(entries.person, withSex);
    if (first.refusal) {
        out.refusal = first.refusal;
        return out;
    }
    const Score partner = PartnerScore(entries.partner, withSex);
    if (partner.refusal) {
        out.refusal = partner.refusal;
        return out;
    }
    qint64 dateTerm = 0;
    if (form == CoupleForm::Dating) {
        const Score date = DateScore(entries.target, today);
        if (date.refusal) {
            out.refusal = date.refusal;
            return out;
        }
        dateTerm = date.value;
    }

    out.index = PairResultIndex(first.value + partner.value + dateTerm, reading.pageCount);
    if (const JoinedPageSet* set = form == CoupleForm::Compatibility ? JoinedPageSetFor(reading.title) : nullptr) {
        out.joined = PlanJoinedPages(*set, reading.folder, first.value, partner.value, reading.pageCount);
        out.pagePath = out.joined->temp1;
    } else {
        out.pagePath = BuildResultPaths(reading.folder, out.index, reading.code);
    }
    return out;
}

}  // namespace gaon::readings
