/*
 * Holds the menu commands as a fixed list in code and answers lookups in it. Two small builders
 * fill the rows, one for readings with result pages and one for the rest, and the finished list is
 * shared unchanged by its readers. The menu strip walks it by family to fill its pop-up lists and
 * takes the tab captions from FamilyName. The command text of a picked entry comes back through
 * FindMenuCommand, and the row found tells the dispatcher which window and which kind of launch to
 * use. Command texts and window names are therefore matching keys, not captions.
 */
#include "menu_command_table.h"

namespace gaon::frame {

namespace {

using K = CommandKind;
using F = MenuFamily;

// Makes a row of kind Count. The masks come last and default to an empty optional, so rows without
// a target date can leave them out. An empty optional is not the same as three false values: row
// 22 passes the latter, which says that the masks apply and none of them is visible.
MenuCommand Count(int row, const char16_t* cmd, const char16_t* title, qint16 n, const char16_t* code,
                  const char16_t* path, const char16_t* window, F family, const char16_t* label,
                  std::optional<DateMasks> masks = std::nullopt) {
    // The values fill MenuCommand by position, so their order must follow its field declarations.
    // Several neighbours are texts of one type: swapping command and title would still compile,
    // but FindMenuCommand would then miss the row.
    return MenuCommand{row, QString::fromUtf16(cmd), QString::fromUtf16(title), n, QString::fromUtf16(code),
                       QString::fromUtf16(path), QString::fromUtf16(window), masks, K::Count, family,
                       QString::fromUtf16(label)};
}

// Makes a row for a command without counted result pages; the caller names the kind, because the
// dispatcher branches on it.
MenuCommand Other(int row, const char16_t* cmd, const char16_t* title, const char16_t* window, K kind, F family,
                  const char16_t* label) {
    // Page count 0, no code word, no data folder and no masks: a reader must look at the kind
    // before it uses these fields.
    return MenuCommand{row, QString::fromUtf16(cmd), QString::fromUtf16(title), 0, QString(), QString(),
                       QString::fromUtf16(window), std::nullopt, kind, family, QString::fromUtf16(label)};
}

// Row order matters to the strip, which adds the entries of a family in the order it meets them
// here. Commands must stay unique, since a lookup stops at the first match. Labels may repeat:
// rows 12 and 17 both read "오늘의 데이트운세" and differ by command.
QList<MenuCommand> Build() {
    // These names must equal the object names of the windows character for character. The
    // dispatcher compares them with the window that sent the command, to avoid closing a window
    // that was asked to show itself.
    const char16_t* dating = u"Frm서브화면2C";
    const char16_t* couple = u"Frm서브화면3C";
    const char16_t* one3 = u"Frm서브화면1_3C";
    const char16_t* one1 = u"Frm서브화면1_1C";
    const char16_t* one2 = u"Frm서브화면1_2C";
    const char16_t* one0 = u"Frm서브화면1_0C";
    const char16_t* fusion = u"Frm서브화면1C";
    const char16_t* deck = u"Frm카드덱C";
    // Row 25, for example, has 72 pages, the code word "ye" and the masks false, true, true: the
    // year stays uncovered while month and day are masked. A folder alone does not identify a
    // reading: rows 14 and 19 share one folder and differ in the code words "lovef1" and "lovem1".
    return {
        Count(1, u"궁합", u"커플운세_궁합", 60, u"mw", u"\\데이타\\커플운세\\gunghap\\htm", couple, F::Couple, u"궁합"),
        Count(2, u"속궁합", u"커플운세_love궁합", 60, u"lovekh", u"\\데이타\\커플운세\\sok_gonghap\\htm", couple,
              F::Couple, u"속궁합"),
        Other(3, u"혈액형궁합", u"커플운세_혈액형궁합", u"Frm서브화면4C", K::TitleOnly, F::Couple, u"혈액형 궁합"),
        Count(4, u"첫데이트궁합", u"커플운세_첫데이트궁합", 60, u"fdate", u"\\데이타\\커플운세\\firstdate\\htm", couple,
              F::Couple, u"첫데이트 궁합"),
        Count(5, u"첫섹스만족도", u"커플운세_첫섹스만족도", 30, u"fsex", u"\\데이타\\커플운세\\firstsex\\htm", couple,
              F::Couple, u"첫섹스 만족도"),
        Count(6, u"공주오늘의운세", u"공주전용운세_공주의오늘운세", 60, u"kto", u"\\데이타\\공주운세\\princess_today\\htm",
              one3, F::Princess, u"공주의 오늘 운세"),
        Count(7, u"공주오늘의데이트운세", u"공주전용운세_공주의오늘데이트운세", 30, u"kdatew0",
              u"\\데이타\\공주운세\\princess_date\\htm", dating, F::Princess, u"공주의 오늘 데이트운세"),
        Count(8, u"공주오늘의가온별빛", u"공주전용운세_공주의오늘러브운세", 60, u"kglove",
              u"\\데이타\\공주운세\\princess_love_today\\htm", one3, F::Princess, u"공주의 오늘 러브운세"),
        Count(9, u"왕자오늘의운세", u"왕자전용운세_왕자의오늘운세", 60, u"wto", u"\\데이타\\왕자운세\\prince_today\\htm",
              one3, F::Prince, u"왕자의 오늘 운세"),
        Count(10, u"왕자오늘의데이트운세", u"왕자전용운세_왕자의오늘데이트운세", 30, u"wdate0",
              u"\\데이타\\왕자운세\\prince_date\\htm", dating, F::Prince, u"왕자의 오늘 데이트운세"),
        Count(11, u"왕자오늘의가온별빛", u"왕자전용운세_왕자의오늘러브운세", 60, u"wlove",
              u"\\데이타\\왕자운세\\prince_love_today\\htm", one3, F::Prince, u"왕자의 오늘 러브운세"),
        Count(12, u"여성_오늘의데이트운세", u"여성전용운세_오늘의데이트운세", 60, u"datew0",
              u"\\데이타\\여성운세\\today_date_unse\\woman\\htm", dating, F::Women, u"오늘의 데이트운세"),
        Count(13, u"여성_오늘의엽기운세", u"여성전용운세_오늘의엽기운세", 30, u"ykto", u"\\데이타\\여성운세\\yupgiunse\\htm",
              one3, F::Women, u"오늘의 엽기운세"),
        Count(14, u"여성_오늘의가온별빛", u"여성전용운세_오늘의가온별빛_싱글여성", 64, u"lovef1",
              u"\\데이타\\여성운세\\today_love_unse\\htm", one3, F::Women, u"오늘의 가온별빛"),
        Count(15, u"여성_오늘여성섹스운세", u"여성전용운세_오늘의에로틱섹스운세", 60, u"ssswto",
              u"\\데이타\\여성운세\\eroticwoto\\htm", one3, F::Women, u"오늘의 에로틱 운세"),
        Count(16, u"여성_오늘여성섹스감도", u"여성전용운세_오늘불타는섹스궁합", 60, u"sssw", u"\\데이타\\여성운세\\sexwoman\\htm",
              dating, F::Women, u"오늘 불타는 궁합"),
        Count(17, u"남성_오늘의데이트운세", u"남성전용운세_오늘의데이트운세", 60, u"datem0",
              u"\\데이타\\여성운세\\today_date_unse\\man\\htm", dating, F::Men, u"오늘의 데이트운세"),
        Count(18, u"남성_오늘의엽기운세", u"남성전용운세_오늘의엽기운세", 30, u"today", u"\\데이타\\남성운세\\yupgi_dosa\\htm",
              one3, F::Men, u"오늘의 엽기운세"),
        Count(19, u"남성_오늘의가온별빛", u"남성전용운세_오늘의가온별빛_싱글여성", 64, u"lovem1",
              u"\\데이타\\여성운세\\today_love_unse\\htm", one3, F::Men, u"오늘의 가온별빛"),
        Count(20, u"남성_오늘남성섹스운세", u"남성전용운세_오늘의에로틱섹스운세", 60, u"sssmto",
              u"\\데이타\\남성운세\\eroticman\\htm", one3, F::Men, u"오늘의 에로틱 운세"),
        Count(21, u"남성_오늘남성섹스감도", u"남성전용운세_오늘불타는섹스궁합", 60, u"sssm", u"\\데이타\\남성운세\\sexman\\htm",
              dating, F::Men, u"오늘 불타는 궁합"),
        Count(22, u"전통_오늘의운세", u"전통운세_오늘의운세", 120, u"to", u"\\데이타\\전통운세\\today_unse\\htm", one1,
              F::Tradition, u"오늘의 운세", DateMasks{false, false, false}),
        Count(23, u"전통_주간운세", u"전통운세_주간운세", 36, u"w", u"\\데이타\\전통운세\\jugan_unse\\htm", one2,
              F::Tradition, u"주간 운세"),
        Count(24, u"전통_월간운세", u"전통운세_월간운세", 72, u"month", u"\\데이타\\전통운세\\month_unse\\htm", one1,
              F::Tradition, u"월간 운세", DateMasks{false, false, true}),
        Count(25, u"전통_토정비결", u"전통운세_토정비결", 72, u"ye", u"\\데이타\\전통운세\\tojong\\htm", one1,
              F::Tradition, u"토정비결", DateMasks{false, true, true}),
        Count(26, u"전통_사주", u"전통운세_평생사주", 60, u"sa", u"\\데이타\\전통운세\\life_all\\htm", one0, F::Tradition,
              u"평생 사주"),
        Other(27, u"전통_꿈해몽", u"전통운세_꿈해몽", u"Frm꿈해몽C", K::TitleOnly, F::Tradition, u"꿈해몽"),
        Count(28, u"퓨전_이번주로또운세", u"퓨전운세_이번주로또운세", 48, u"lotto", u"\\데이타\\퓨전운세\\lotto\\htm", one2,
              F::Fusion, u"이번주 로또운세"),
        Count(29, u"퓨전_오늘경마운세", u"퓨전운세_오늘의경마운세", 48, u"ho-race", u"\\데이타\\퓨전운세\\horse\\htm",
              fusion, F::Fusion, u"오늘의 경마운세"),
        Count(30, u"퓨전_오늘고스톱운세", u"퓨전운세_오늘의고스톱운세", 48, u"gostop", u"\\데이타\\퓨전운세\\gostop\\htm",
              fusion, F::Fusion, u"오늘의 고스톱운세"),
        Count(31, u"퓨전_오늘플라워운세", u"퓨전운세_오늘의플라워운세", 72, u"flower", u"\\데이타\\퓨전운세\\flower\\htm",
              fusion, F::Fusion, u"오늘의 플라워운세"),
        Other(32, u"퓨전_별자리운세", u"퓨전운세_별자리운세", one0, K::TitleOnly, F::Fusion, u"별자리 운세"),
        Count(33, u"퓨전_오늘레저운세", u"퓨전운세_오늘의레저운세", 48, u"leisure", u"\\데이타\\퓨전운세\\leisure\\htm",
              fusion, F::Fusion, u"오늘의 레저운세"),
        Other(34, u"이름풀이", u"이름풀이", u"Frm성명풀이C", K::NameAnalysis, F::Names, u"이름풀이"),
        Other(35, u"작명", u"", u"Frm작명풀이C", K::NameMaking, F::Names, u"작명"),
        Other(36, u"타로카드의의미", u"타로카드의 의미", u"Frm타로메인New1C", K::TarotMeaning, F::Tarot, u"타로카드의 의미"),
        Other(37, u"타로연애궁합", u"타로 연애궁합", deck, K::Tarot, F::Tarot, u"타로 연애궁합"),
        Other(38, u"타로오늘연애운", u"타로 오늘 연애운", deck, K::Tarot, F::Tarot, u"타로 오늘 연애운"),
        Other(39, u"타로오늘운세", u"타로 오늘 운세", deck, K::Tarot, F::Tarot, u"타로 오늘 운세"),
        Other(40, u"타로오늘사업운", u"타로 오늘 사업운", deck, K::Tarot, F::Tarot, u"타로 오늘 사업운"),
        Other(41, u"종료", u"", u"", K::Exit, F::Exit, u"종료"),
    };
}

}  // namespace

const QList<MenuCommand>& MenuCommandTable() {
    // Built once, on the first call, and const from then on. Pointers to its rows therefore stay
    // valid while the program runs, which the dispatcher needs when it unloads a window first and
    // launches from the row afterwards.
    static const QList<MenuCommand> table = Build();
    return table;
}

const MenuCommand* FindMenuCommand(QStringView command) {
    // The loop variable has to be a reference: with a copy, the returned address would point to a
    // local that is gone after the return.
    for (const MenuCommand& row : MenuCommandTable())
        if (row.command == command) return &row;
    return nullptr;
}

// The switch has no default, so a compiler can warn when a new family is added without a name.
QString FamilyName(MenuFamily family) {
    switch (family) {
    case MenuFamily::Tradition: return QStringLiteral("전통운세");
    case MenuFamily::Women: return QStringLiteral("여성운세");
    case MenuFamily::Men: return QStringLiteral("남성운세");
    case MenuFamily::Princess: return QStringLiteral("공주운세");
    case MenuFamily::Prince: return QStringLiteral("왕자운세");
    case MenuFamily::Fusion: return QStringLiteral("퓨전운세");
    case MenuFamily::Couple: return QStringLiteral("커플운세");
    case MenuFamily::Tarot: return QStringLiteral("타로카드");
    case MenuFamily::Names: return QStringLiteral("성명학");
    case MenuFamily::Exit: return QStringLiteral("종료");
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

}  // namespace gaon::frame
