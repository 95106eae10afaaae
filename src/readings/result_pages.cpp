#include "result_pages.h"

#include "calendar/lunar_calendar.h"
#include "platform/numeric_value.h"
#include "platform/paths.h"
#include "scores.h"

#include <array>

namespace gaon::readings {
namespace {

struct SignMonth {
    int limit;           // the last day of the month that belongs to the first sign
    const char16_t* first;
    const char16_t* second;
};

// Month by month: days 1 to the limit belong to the first sign, the rest to the next.
constexpr std::array<SignMonth, 12> kSignMonths{{
    {19, u"염소", u"물병"},
    {18, u"물병", u"물고기"},
    {20, u"물고기", u"양"},
    {19, u"양", u"황소"},
    {20, u"황소", u"쌍둥이"},
    {21, u"쌍둥이", u"게"},
    {22, u"게", u"사자"},
    {22, u"사자", u"처녀"},
    {22, u"처녀", u"천평"},
    {23, u"천평", u"전갈"},
    {22, u"전갈", u"궁수"},
    {21, u"궁수", u"염소"},
}};

// The signs in the order of their pages, stara001.htm ("양") to stara012.htm ("물고기").
constexpr std::array<const char16_t*, 12> kSignPages{u"양", u"황소", u"쌍둥이", u"게", u"사자", u"처녀",
                                                     u"천평", u"전갈", u"궁수", u"염소", u"물병", u"물고기"};

}  // namespace

QString PageName(const QString& code, qint64 index) {
    return code + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')) + QStringLiteral(".htm");
}

QString BuildResultPaths(const QString& folder, qint64 index, const QString& code) {
    return folder + u'/' + PageName(code, index);
}

QString StarSignOf(qint64 month, qint64 day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return {};
    const SignMonth& m = kSignMonths[month - 1];
    return QString::fromUtf16(day <= m.limit ? m.first : m.second);
}

StarSignChoice StarSignReading(const BirthEntries& birth) {
    qint64 year = gaon::NumericValue(birth.year);
    qint64 month = gaon::NumericValue(birth.month);
    qint64 day = gaon::NumericValue(birth.day);
    if (birth.calendarFlag == kLunar) {
        // Only a lunar date needs its year: the conversion reads it.
        if (!IsCalendarDate(year, month, day)) return {{}, BirthDateRefusal()};
        int y = int(year), m = int(month), d = int(day);
        QString weekday;
        if (!calendar::Mod음력양력변환::LunarToSolar(y, m, d, weekday)) return {{}, BirthDateRefusal()};
        month = m;
        day = d;
    }
    const QString sign = StarSignOf(month, day);
    if (sign.isEmpty()) return {{}, NoStarSignRefusal()};
    return {sign, std::nullopt};
}

QString StarSignFolder() { return gaon::ProgramPath(u"\\데이타\\퓨전운세\\star_un\\htm"); }

PagePath StarSignPage(const QString& sign) {
    PagePath page{StarSignFolder(), {}};
    page.path = page.folder;
    for (size_t i = 0; i < kSignPages.size(); ++i)
        if (sign == QStringView(kSignPages[i]))
            page.path += QStringLiteral("/stara%1.htm").arg(i + 1, 3, 10, QLatin1Char('0'));
    return page;
}

Message NoStarSignRefusal() {
    return {QStringLiteral("별자리를 찾을 수 없습니다!\n태어난 달과 날을 다시 선택해주시기 바랍니다."),
            QStringLiteral("[경고] 별자리 에러")};
}

}  // namespace gaon::readings
