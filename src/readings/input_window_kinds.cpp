/*
 * Describes the one-person input windows as a table of data and answers questions from it. A
 * window's name leads to its entry through FindInputWindowKind; that entry, with the reading's
 * title, then gives the header picture, and with the title and the sex text the code of the page
 * set. The functions change nothing, so they can be called in any order and again whenever the
 * reading changes.
 */
#include "input_window_kinds.h"

namespace gaon::readings {
namespace {

// An Exact rule is held against the whole title as it stands, spaces included; a Part rule only
// against the four characters cut out by TitlePart, and it never hides the week choice.
HeaderRule Exact(const char16_t* title, const char16_t* file, bool hidesWeekChoice = false) {
    return {true, QString::fromUtf16(title), QString::fromUtf16(file), hidesWeekChoice};
}

HeaderRule Part(const char16_t* part, const char16_t* file) {
    return {false, QString::fromUtf16(part), QString::fromUtf16(file), false};
}

Message SexCodeRefusal() {
    return {QStringLiteral("성별을 남자 또는 여자로 선택해주시기 바랍니다!"), QStringLiteral("[경고] 성별 에러")};
}

}  // namespace

const QList<InputWindowKind>& InputWindowKinds() {
    // Built on the first call and kept until the program ends, so pointers into it stay valid.
    // Designated initialisers must follow the order in which the struct declares its fields, and a
    // field left out keeps its default. Picture names are written out because they do not follow
    // from the titles: 퓨전운세_별자리운세 goes with a file name that has a space in it.
    static const QList<InputWindowKind> kinds = {
        {
            .name = QStringLiteral("Frm서브화면1_0C"),
            .person = PersonSource::Database,
            .sexList = true,
            .sexListHidden = true,
            .hourList = true,
            .terms = {.hour = true, .sex = SexTerm::UserFileLine6},
            .dateTerm = DateTerm::None,
            .starSignStep = true,
            .headerRules = {Exact(u"퓨전운세_별자리운세", u"퓨전운세_별자리 운세.gif"),
                            Part(u"평생사주", u"전통운세_사주.gif")},
        },
        {
            .name = QStringLiteral("Frm서브화면1_1C"),
            .person = PersonSource::Database,
            .sexList = true,
            .hourList = true,
            .targetDate = true,
            .dateMasks = true,
            .terms = {.hour = true, .sex = SexTerm::SexList},
            .dateTerm = DateTerm::TargetDate,
            .codeOverride =
                CodeOverride{QStringLiteral("전통운세_월간운세"), QStringLiteral("mmonth"), QStringLiteral("wmonth")},
            .headerRules = {Part(u"주간운세", u"전통운세_주간운세.gif"), Part(u"오늘의운", u"전통운세_오늘의운세.gif"),
                            Part(u"월간운세", u"전통운세_월간운세.gif"), Part(u"토정비결", u"전통운세_토정비결.gif"),
                            Part(u"평생사주", u"전통운세_사주.gif")},
            .headerAfterPerson = true,
        },
        {
            .name = QStringLiteral("Frm서브화면1_2C"),
            .person = PersonSource::Database,
            .sexList = true,
            .hourList = true,
            .weekChoice = true,
            .terms = {.hour = true, .sex = SexTerm::UserFileLine6},
            .dateTerm = DateTerm::Week,
            .codeOverride =
                CodeOverride{QStringLiteral("전통운세_주간운세"), QStringLiteral("mw"), QStringLiteral("ww")},
            .headerRules = {Exact(u"퓨전운세_이번주로또운세", u"퓨전운세_이번주로또운세.gif"),
                            Exact(u"퓨전운세_별자리운세", u"퓨전운세_별자리 운세.gif", true),
                            Exact(u"전통운세_주간운세", u"전통운세_주간운세.gif")},
        },
        {
            .name = QStringLiteral("Frm서브화면1_3C"),
            .person = PersonSource::UserFile,
            .targetDate = true,
            .terms = {.hour = false, .sex = SexTerm::None},
            .dateTerm = DateTerm::TargetDate,
            .starSignStep = true,
            .headerRules =
                {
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
                },
            .spacedOptionCaptions = true,
        },
        {
            .name = QStringLiteral("Frm서브화면1C"),
            .person = PersonSource::UserFile,
            .sexList = true,
            .targetDate = true,
            .terms = {.hour = false, .sex = SexTerm::SexListTrimmed},
            .dateTerm = DateTerm::TargetDate,
            .starSignStep = true,
            .headerRules = {Exact(u"퓨전운세_오늘의경마운세", u"퓨전운세_경마운세.gif"),
                            Exact(u"퓨전운세_오늘의고스톱운세", u"퓨전운세_오늘고스톱운세.gif"),
                            Exact(u"퓨전운세_오늘의플라워운세", u"퓨전운세_오늘플라워운세.gif")},
            .spacedOptionCaptions = true,
        },
    };
    return kinds;
}

// The name must match exactly. A window outside the table, such as Frm서브화면4C, gives nullptr, so
// test the result before using it.
const InputWindowKind* FindInputWindowKind(QStringView windowName) {
    for (const InputWindowKind& kind : InputWindowKinds())
        if (kind.name == windowName) return &kind;
    return nullptr;
}

// Skips a five-character prefix such as "전통운세_" and takes the next four characters: "전통운세_오늘의운세"
// gives "오늘의운", which is why that rule's text stops short of the full word. A title of five
// characters or fewer gives an empty part, which matches no rule in the table.
QString TitlePart(const QString& title) { return title.trimmed().mid(5, 4); }

HeaderChoice HeaderPictureFor(const InputWindowKind& kind, const QString& title) {
    HeaderChoice choice;
    const QString part = TitlePart(title);
    // The loop does not stop at a match, so if two rules fit one title the later one wins. With no
    // match the choice stays as default-constructed.
    for (const HeaderRule& rule : kind.headerRules)
        if ((rule.exact ? title : part) == rule.text) choice = {rule.file, rule.hidesWeekChoice};
    return choice;
}

CodeChoice ReadingCodeFor(const InputWindowKind& kind, const ReadingCopy& reading, const QString& sexText) {
    // Testing for an override first keeps the optional from being read while empty. Windows
    // without one, and other titles, use the reading's own code whatever the sex text says.
    if (!kind.codeOverride || reading.title != kind.codeOverride->title) return {reading.code, false, std::nullopt};
    // For 전통운세_월간운세, "남자" gives "mmonth" and "여자" gives "wmonth". The comparison is exact and the
    // list can be typed into, so even "남자" with a trailing space falls through to the refusal; a
    // caller has to check for that before using the code.
    if (sexText == kMale) return {kind.codeOverride->maleCode, true, std::nullopt};
    if (sexText == kFemale) return {kind.codeOverride->femaleCode, true, std::nullopt};
    // Only the sex-coded page sets exist; the launch's code names no page.
    return {reading.code, false, SexCodeRefusal()};
}

}  // namespace gaon::readings
