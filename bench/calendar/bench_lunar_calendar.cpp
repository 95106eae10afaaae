// Conversions per second over the whole table, beside the table-refilling routine, which fills
// its tables again and recounts every year before the wanted one at each call.
#include "calendar/lunar_calendar.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The table-refilling routine: module-wide tables filled again at every call, 16-bit dates, 32-bit
// day counts, every year before the wanted one counted digit by digit.
namespace refilling {

struct Tables {
    QString monthTable[gaon::calendar::Mod음력양력변환::kLunarYearCount];
    QString stems[10];
    QString branches[12];
    QString weekdays[7];
    std::int16_t solarMonthDays[12];
    std::int16_t lunarYearDays[gaon::calendar::Mod음력양력변환::kLunarYearCount];
};
Tables g;

void InitLunarTables() {
    const auto& table = gaon::calendar::Mod음력양력변환::LunarMonthTable();
    for (int i = 0; i < gaon::calendar::Mod음력양력변환::kLunarYearCount; ++i)
        g.monthTable[i] = QString::fromLatin1(table[i].data(), qsizetype(table[i].size()));
    const char16_t* stems[] = {u"갑", u"을", u"병", u"정", u"무", u"기", u"경", u"신", u"임", u"계"};
    const char16_t* branches[] = {u"자", u"축", u"인", u"묘", u"진", u"사", u"오", u"미", u"신", u"유", u"술", u"해"};
    for (int i = 0; i < 10; ++i) g.stems[i] = QString::fromUtf16(stems[i]);
    for (int i = 0; i < 12; ++i) g.branches[i] = QString::fromUtf16(branches[i]);
    for (int i = 0; i < 7; ++i) g.weekdays[i] = gaon::calendar::Mod음력양력변환::WeekdayNames[i].toString();
    const std::int16_t days[12] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i < 12; ++i) g.solarMonthDays[i] = days[i];
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::int32_t Absolute(std::int16_t y, std::int16_t m, std::int16_t d) {
    std::int32_t a = 365 * std::int32_t(y - 1) + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400;
    for (int k = 0; k < m - 1; ++k) a += g.solarMonthDays[k];
    return a + d;
}

int Digit(const QString& row, int k) { return row.at(k).unicode() - u'0'; }

bool LunarToSolar(std::int16_t& year, std::int16_t& month, std::int16_t& day, QString& weekday) {
    InitLunarTables();
    std::int32_t n = 0;
    for (int y = 1881; y < year; ++y) {
        const QString& row = g.monthTable[y - 1881];
        int sum = 0;
        for (int k = 0; k < 13; ++k) sum += Digit(row, k);
        n += sum + (Digit(row, 12) == 0 ? 336 : 362);
    }
    const QString& row = g.monthTable[year - 1881];
    int t = month - 1;
    for (int k = 0;; ++k) {
        const int digit = Digit(row, k);
        if (digit > 2) {
            n += 26 + digit;
            ++t;
        } else if (k == t) {
            break;
        } else {
            n += 28 + digit;
        }
    }
    n += day + 29;
    std::int16_t y = 1881;
    while (n > (IsLeap(y) ? 366 : 365)) {
        n -= IsLeap(y) ? 366 : 365;
        ++y;
    }
    g.solarMonthDays[1] = IsLeap(y) ? 29 : 28;
    std::int16_t m = 1;
    while (n > g.solarMonthDays[m - 1]) {
        n -= g.solarMonthDays[m - 1];
        ++m;
    }
    weekday = g.weekdays[Absolute(y, m, std::int16_t(n)) % 7];
    year = y;
    month = m;
    day = std::int16_t(n);
    return true;
}

bool SolarToLunar(std::int16_t& year, std::int16_t& month, std::int16_t& day) {
    InitLunarTables();
    for (int i = 0; i < gaon::calendar::Mod음력양력변환::kLunarYearCount; ++i) {
        const QString& row = g.monthTable[i];
        std::int16_t days = 0;
        for (int k = 0; k < 13; ++k) {
            const int digit = Digit(row, k);
            days += digit == 0 ? 0 : (digit % 2 == 1 ? 29 : 30);
        }
        g.lunarYearDays[i] = days;
    }
    g.solarMonthDays[1] = IsLeap(year) ? 29 : 28;
    if (day > g.solarMonthDays[month - 1]) return false;
    std::int32_t n = Absolute(year, month, day) - 686685;
    int i = 0;
    std::int32_t s = g.lunarYearDays[0];
    while (n > s) s += g.lunarYearDays[++i];
    std::int32_t rest = n - (s - g.lunarYearDays[i]);
    const QString& row = g.monthTable[i];
    const int positions = Digit(row, 12) == 0 ? 12 : 13;
    int c = 0;
    for (int k = 0; k < positions; ++k) {
        const int digit = Digit(row, k);
        int length;
        if (digit > 2) {
            length = 26 + digit;
        } else {
            length = 28 + digit;
            ++c;
        }
        if (rest <= length) break;
        rest -= length;
    }
    year = std::int16_t(1881 + i);
    month = std::int16_t(c);
    day = std::int16_t(rest);
    return true;
}

}  // namespace refilling

struct Date {
    int y, m, d;
};

// Every lunar date a user can ask for (days 1 to 30 of every normal month of the table).
const std::vector<Date>& LunarInputs() {
    static const std::vector<Date> inputs = [] {
        std::vector<Date> v;
        for (int y = gaon::calendar::Mod음력양력변환::kFirstLunarYear; y <= gaon::calendar::Mod음력양력변환::kLastLunarYear; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 30; ++d) v.push_back({y, m, d});
        return v;
    }();
    return inputs;
}

// Every solar day of the table.
const std::vector<Date>& SolarInputs() {
    static const std::vector<Date> inputs = [] {
        std::vector<Date> v;
        for (QDate d(1881, 1, 30); d <= QDate(2044, 1, 29); d = d.addDays(1)) v.push_back({d.year(), d.month(), d.day()});
        return v;
    }();
    return inputs;
}

// The two routines must agree on every input before their speeds mean anything.
void CheckAgreement() {
    for (const Date& in : LunarInputs()) {
        int y = in.y, m = in.m, d = in.d;
        std::int16_t cy = std::int16_t(in.y), cm = std::int16_t(in.m), cd = std::int16_t(in.d);
        QString w1, w2;
        gaon::calendar::Mod음력양력변환::LunarToSolar(y, m, d, w1);
        refilling::LunarToSolar(cy, cm, cd, w2);
        if (y != cy || m != cm || d != cd || w1 != w2) {
            std::fprintf(stderr, "lunar %d-%d-%d: the routines disagree\n", in.y, in.m, in.d);
            std::exit(1);
        }
    }
    for (const Date& in : SolarInputs()) {
        int y = in.y, m = in.m, d = in.d;
        std::int16_t cy = std::int16_t(in.y), cm = std::int16_t(in.m), cd = std::int16_t(in.d);
        gaon::calendar::Mod음력양력변환::SolarToLunar(y, m, d);
        refilling::SolarToLunar(cy, cm, cd);
        if (y != cy || m != cm || d != cd) {
            std::fprintf(stderr, "solar %d-%d-%d: the routines disagree\n", in.y, in.m, in.d);
            std::exit(1);
        }
    }
}

void BM_LunarToSolar(benchmark::State& state) {
    const auto& inputs = LunarInputs();
    std::size_t i = 0;
    QString weekday;
    for (auto _ : state) {
        const Date& in = inputs[i];
        int y = in.y, m = in.m, d = in.d;
        benchmark::DoNotOptimize(gaon::calendar::Mod음력양력변환::LunarToSolar(y, m, d, weekday));
        benchmark::DoNotOptimize(y + m + d);
        if (++i == inputs.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SolarToLunar(benchmark::State& state) {
    const auto& inputs = SolarInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Date& in = inputs[i];
        int y = in.y, m = in.m, d = in.d;
        bool leap = false;
        benchmark::DoNotOptimize(gaon::calendar::Mod음력양력변환::SolarToLunar(y, m, d, leap));
        benchmark::DoNotOptimize(y + m + d + leap);
        if (++i == inputs.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LunarToSolar_Refilling(benchmark::State& state) {
    const auto& inputs = LunarInputs();
    std::size_t i = 0;
    QString weekday;
    for (auto _ : state) {
        const Date& in = inputs[i];
        std::int16_t y = std::int16_t(in.y), m = std::int16_t(in.m), d = std::int16_t(in.d);
        benchmark::DoNotOptimize(refilling::LunarToSolar(y, m, d, weekday));
        benchmark::DoNotOptimize(y + m + d);
        i = (i + 97) % inputs.size();  // a spread of years without walking all 58,680 inputs
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SolarToLunar_Refilling(benchmark::State& state) {
    const auto& inputs = SolarInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Date& in = inputs[i];
        std::int16_t y = std::int16_t(in.y), m = std::int16_t(in.m), d = std::int16_t(in.d);
        benchmark::DoNotOptimize(refilling::SolarToLunar(y, m, d));
        benchmark::DoNotOptimize(y + m + d);
        i = (i + 97) % inputs.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_LunarToSolar);
BENCHMARK(BM_SolarToLunar);
BENCHMARK(BM_LunarToSolar_Refilling);
BENCHMARK(BM_SolarToLunar_Refilling);

}  // namespace

int main(int argc, char** argv) {
    CheckAgreement();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
