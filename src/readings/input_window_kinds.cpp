#include "input_window_kinds.h"

namespace gaon::readings {
namespace {

HeaderRule Exact(const char16_t* title, const char16_t* file, bool hidesWeekChoice = false) {
    return {true, QString::fromUtf16(title), QString::fromUtf16(file), hidesWeekChoice};
}

HeaderRule Part(const char16_t* part, const char16_t* file) {
    return {false, QString::fromUtf16(part), QString::fromUtf16(file), false};
}

QList<InputWindowKind> BuildKinds() {
    QList<InputWindowKind> kinds;

    InputWindowKind lifelong;
    lifelong.name = QStringLiteral("Frm서브화면1_0C");
    lifelong.person = PersonSource::Database;
    lifelong.sexList = true;
    lifelong.sexListHidden = true;
    lifelong.hourList = true;
    lifelong.terms = {true, SexTerm::UserFileLine6};
    lifelong.dateTerm = DateTerm::None;
    lifelong.starSignStep = true;
    lifelong.headerRules = {Exact(u"퓨전운세_별자리운세", u"퓨전운세_별자리 운세.gif"),
                            Part(u"평생사주", u"전통운세_사주.gif")};
    kinds << lifelong;

    InputWindowKind daily;
    daily.name = QStringLiteral("Frm서브화면1_1C");
    daily.person = PersonSource::Database;
    daily.sexList = true;
    daily.hourList = true;
    daily.targetDate = true;
    daily.dateMasks = true;
    daily.terms = {true, SexTerm::SexList};
    daily.dateTerm = DateTerm::TargetDate;
    daily.codeOverride = CodeOverride{QStringLiteral("전통운세_월간운세"), QStringLiteral("mmonth"), QStringLiteral("wmonth")};
    daily.headerRules = {Part(u"주간운세", u"전통운세_주간운세.gif"), Part(u"오늘의운", u"전통운세_오늘의운세.gif"),
                         Part(u"월간운세", u"전통운세_월간운세.gif"), Part(u"토정비결", u"전통운세_토정비결.gif"),
                         Part(u"평생사주", u"전통운세_사주.gif")};
    daily.headerAfterPerson = true;
    kinds << daily;

    InputWindowKind weekly;
    weekly.name = QStringLiteral("Frm서브화면1_2C");
    weekly.person = PersonSource::Database;
    weekly.sexList = true;
    weekly.hourList = true;
    weekly.weekChoice = true;
    weekly.terms = {true, SexTerm::UserFileLine6};
    weekly.dateTerm = DateTerm::Week;
    weekly.codeOverride = CodeOverride{QStringLiteral("전통운세_주간운세"), QStringLiteral("mw"), QStringLiteral("ww")};
    weekly.headerRules = {Exact(u"퓨전운세_이번주로또운세", u"퓨전운세_이번주로또운세.gif"),
                          Exact(u"퓨전운세_별자리운세", u"퓨전운세_별자리 운세.gif", true),
                          Exact(u"전통운세_주간운세", u"전통운세_주간운세.gif")};
    kinds << weekly;

    InputWindowKind personal;
    personal.name = QStringLiteral("Frm서브화면1_3C");
    personal.person = PersonSource::UserFile;
    personal.targetDate = true;
    personal.terms = {false, SexTerm::None};
    personal.dateTerm = DateTerm::TargetDate;
    personal.starSignStep = true;
    personal.headerRules = {
        Exact(u"공주전용운세_공주의오늘운세", u"공주운세_공주오늘운세.gif"),
        Exact(u"공주전용운세_공주의오늘러브운세", u"공주운세_공주오늘가온별빛.gif"),
        Exact(u"왕자전용운세_왕자의오늘운세", u"왕자운세_왕자오늘운세.gif"),
        Exact(u"왕자전용운세_왕자의오늘러브운세", u"왕자운세_왕자오늘가온별빛.gif"),
        Exact(u"여성전용운세_오늘의엽기운세", u"여성운세_오늘엽기운세.gif"),
        Exact(u"여성전용운세_오늘의가온별빛_싱글여성", u"여성운세_오늘가온별빛.gif"),
        Exact(u"여성전용운세_오늘의에로틱섹스운세", u"여성운세_오늘섹스운세.gif"),
        // The men's 엽기 reading shares the women's header.
        Exact(u"남성전용운세_오늘의엽기운세", u"여성운세_오늘엽기운세.gif"),
        Exact(u"남성전용운세_오늘의가온별빛_싱글여성", u"남성운세_오늘가온별빛.gif"),
        Exact(u"남성전용운세_오늘의에로틱섹스운세", u"남성운세_오늘섹스운세.gif"),
    };
    personal.spacedOptionCaptions = true;
    kinds << personal;

    InputWindowKind fusion;
    fusion.name = QStringLiteral("Frm서브화면1C");
    fusion.person = PersonSource::UserFile;
    fusion.sexList = true;
    fusion.targetDate = true;
    fusion.terms = {false, SexTerm::SexListTrimmed};
    fusion.dateTerm = DateTerm::TargetDate;
    fusion.starSignStep = true;
    fusion.headerRules = {Exact(u"퓨전운세_오늘의경마운세", u"퓨전운세_경마운세.gif"),
                          Exact(u"퓨전운세_오늘의고스톱운세", u"퓨전운세_오늘고스톱운세.gif"),
                          Exact(u"퓨전운세_오늘의플라워운세", u"퓨전운세_오늘플라워운세.gif")};
    fusion.spacedOptionCaptions = true;
    kinds << fusion;

    return kinds;
}

Message SexCodeRefusal() {
    return {QStringLiteral("성별을 남자 또는 여자로 선택해주시기 바랍니다!"), QStringLiteral("[경고] 성별 에러")};
}

}  // namespace

const QList<InputWindowKind>& InputWindowKinds() {
    static const QList<InputWindowKind> kinds = BuildKinds();
    return kinds;
}

const InputWindowKind* FindInputWindowKind(QStringView windowName) {
    for (const InputWindowKind& kind : InputWindowKinds())
        if (kind.name == windowName) return &kind;
    return nullptr;
}

QString TitlePart(const QString& title) { return title.trimmed().mid(5, 4); }

HeaderChoice HeaderPictureFor(const InputWindowKind& kind, const QString& title) {
    HeaderChoice choice;
    const QString part = TitlePart(title);
    for (const HeaderRule& rule : kind.headerRules)
        if ((rule.exact ? title : part) == rule.text) choice = {rule.file, rule.hidesWeekChoice};
    return choice;
}

CodeChoice ReadingCodeFor(const InputWindowKind& kind, const ReadingCopy& reading, const QString& sexText) {
    if (!kind.codeOverride || reading.title != kind.codeOverride->title) return {reading.code, false, std::nullopt};
    if (sexText == kMale) return {kind.codeOverride->maleCode, true, std::nullopt};
    if (sexText == kFemale) return {kind.codeOverride->femaleCode, true, std::nullopt};
    // Only the sex-coded page sets exist; the launch's code names no page.
    return {reading.code, false, SexCodeRefusal()};
}

}  // namespace gaon::readings
