// The one-person readings' sample data: every page set the five input windows can open (one
// set per code word, the monthly and weekly readings one per sex), the twelve star-sign
// pages, and the header pictures the windows choose by the reading's title.
#include "platform/artwork.h"
#include "sample_data.h"

namespace {

// One row stands for a whole run of files in one folder, each named by the code word and a
// three-digit number.
struct PageSet {
    const char16_t* title;
    const char16_t* subtitle;  // the sex of a set that has one per sex, else empty
    const char16_t* folder;
    // Goes into the file name and also seeds the choice of text, so changing it renames the pages
    // and gives them other readings.
    const char16_t* code;
    // Pages are numbered from 0 to count - 1: the 60 pages of sa are sa000.htm to sa059.htm.
    int count;
};

// Some rows share a folder, as the two monthly sets do, and there only the code word keeps the
// files apart. The two rows in today_love_unse use lovef1 and lovem1, so their first pages are
// lovef1000.htm and lovem1000.htm. Two rows with the same folder and code would overwrite each
// other.
const PageSet kPageSets[] = {
    {u"평생사주", u"", u"데이타/전통운세/life_all/htm", u"sa", 60},
    {u"오늘의 운세", u"", u"데이타/전통운세/today_unse/htm", u"to", 120},
    {u"월간운세", u"남자", u"데이타/전통운세/month_unse/htm", u"mmonth", 72},
    {u"월간운세", u"여자", u"데이타/전통운세/month_unse/htm", u"wmonth", 72},
    {u"토정비결", u"", u"데이타/전통운세/tojong/htm", u"ye", 72},
    {u"주간운세", u"남자", u"데이타/전통운세/jugan_unse/htm", u"mw", 36},
    {u"주간운세", u"여자", u"데이타/전통운세/jugan_unse/htm", u"ww", 36},
    {u"이번주 로또운세", u"", u"데이타/퓨전운세/lotto/htm", u"lotto", 48},
    {u"오늘의 경마운세", u"", u"데이타/퓨전운세/horse/htm", u"ho-race", 48},
    {u"오늘의 고스톱운세", u"", u"데이타/퓨전운세/gostop/htm", u"gostop", 48},
    {u"오늘의 플라워운세", u"", u"데이타/퓨전운세/flower/htm", u"flower", 72},
    {u"오늘의 레저운세", u"", u"데이타/퓨전운세/leisure/htm", u"leisure", 48},
    {u"공주의 오늘운세", u"", u"데이타/공주운세/princess_today/htm", u"kto", 60},
    {u"공주의 오늘 러브운세", u"", u"데이타/공주운세/princess_love_today/htm", u"kglove", 60},
    {u"왕자의 오늘운세", u"", u"데이타/왕자운세/prince_today/htm", u"wto", 60},
    {u"왕자의 오늘 러브운세", u"", u"데이타/왕자운세/prince_love_today/htm", u"wlove", 60},
    {u"오늘의 엽기운세", u"여성", u"데이타/여성운세/yupgiunse/htm", u"ykto", 30},
    {u"오늘의 가온별빛", u"여성", u"데이타/여성운세/today_love_unse/htm", u"lovef1", 64},
    {u"오늘의 에로틱 섹스운세", u"여성", u"데이타/여성운세/eroticwoto/htm", u"ssswto", 60},
    {u"오늘의 엽기운세", u"남성", u"데이타/남성운세/yupgi_dosa/htm", u"today", 30},
    {u"오늘의 가온별빛", u"남성", u"데이타/여성운세/today_love_unse/htm", u"lovem1", 64},
    {u"오늘의 에로틱 섹스운세", u"남성", u"데이타/남성운세/eroticman/htm", u"sssmto", 60},
};

// The position decides the page number, so reordering the signs moves them to other files.
// WriteReadings runs over exactly twelve entries and adds the ending 자리 to each.
const char16_t* const kStarSigns[] = {u"양", u"황소", u"쌍둥이", u"게", u"사자", u"처녀",
                                      u"천평", u"전갈", u"궁수", u"염소", u"물병", u"물고기"};

// One header picture: the file name inside the image folder, and what TitlePicture paints into it.
struct Header {
    const char16_t* file;
    const char16_t* title;
    QColor color;
    bool wide;  // the princess, prince, women's, men's and fusion windows have a wider header
};

}  // namespace

// Makes every page and picture again on each run, unlike the person files, which are written only
// when missing. This stays cheap for files on disk because SampleData leaves a file alone when its
// bytes have not changed. The page texts depend only on the tables above, so an unchanged table
// gives unchanged pages.
SAMPLE_DATA_WRITER(40, WriteReadings) {
    using namespace gaon::Art;
    for (const PageSet& set : kPageSets) {
        const QString folder = QString::fromUtf16(set.folder);
        const QString code = QString::fromUtf16(set.code);
        // The same number goes into the file name and into the page, so a file's text can be
        // worked out from its name: page 7 of the set to is to007.htm.
        for (int i = 0; i < set.count; ++i)
            data.Html(folder + QStringLiteral("/%1%2.htm").arg(code).arg(i, 3, 10, QLatin1Char('0')),
                      ReadingPageHtml({QString::fromUtf16(set.title), QString::fromUtf16(set.subtitle), code, i, {}}));
    }

    const QString starFolder = QStringLiteral("데이타/퓨전운세/star_un/htm");
    // Star-sign files count from 1, not from 0 like the sets above: index 0, 양, becomes
    // stara001.htm. The page gets i + 1 as well, so its text follows the number in the file name.
    for (int i = 0; i < 12; ++i)
        data.Html(starFolder + QStringLiteral("/stara%1.htm").arg(i + 1, 3, 10, QLatin1Char('0')),
                  ReadingPageHtml({QStringLiteral("오늘의 별자리운세"), QString::fromUtf16(kStarSigns[i]) + QStringLiteral("자리"),
                                   QStringLiteral("stara"), i + 1, {}}));

    // A title may occur twice, as 오늘의 가온별빛 does for women and men with different colours, so the
    // file name is what must be unique here.
    const Header headers[] = {
        {u"퓨전운세_별자리 운세.gif", u"오늘의 별자리운세", Color::Tarot, false},
        {u"전통운세_사주.gif", u"평생사주", Color::Saju, false},
        {u"전통운세_오늘의운세.gif", u"오늘의 운세", Color::Tradition, false},
        {u"전통운세_주간운세.gif", u"주간운세", Color::Tradition, false},
        {u"전통운세_월간운세.gif", u"월간운세", Color::Tradition, false},
        {u"전통운세_토정비결.gif", u"토정비결", Color::Tradition, false},
        {u"퓨전운세_이번주로또운세.gif", u"이번주 로또운세", Color::Lotto, false},
        {u"공주운세_공주오늘운세.gif", u"공주의 오늘운세", Color::Princess, true},
        {u"공주운세_공주오늘가온별빛.gif", u"공주의 오늘 러브운세", Color::Princess, true},
        {u"왕자운세_왕자오늘운세.gif", u"왕자의 오늘운세", Color::Prince, true},
        {u"왕자운세_왕자오늘가온별빛.gif", u"왕자의 오늘 러브운세", Color::Prince, true},
        {u"여성운세_오늘엽기운세.gif", u"오늘의 엽기운세", Color::Couple, true},
        {u"여성운세_오늘가온별빛.gif", u"오늘의 가온별빛", Color::Couple, true},
        {u"여성운세_오늘섹스운세.gif", u"오늘의 에로틱 섹스운세", Color::Adult, true},
        {u"남성운세_오늘가온별빛.gif", u"오늘의 가온별빛", Color::Saju, true},
        {u"남성운세_오늘섹스운세.gif", u"오늘의 에로틱 섹스운세", Color::Adult, true},
        {u"퓨전운세_경마운세.gif", u"오늘의 경마운세", Color::Fusion, true},
        {u"퓨전운세_오늘고스톱운세.gif", u"오늘의 고스톱운세", Color::Fusion, true},
        {u"퓨전운세_오늘플라워운세.gif", u"오늘의 플라워운세", Color::Fusion, true},
    };
    // Both kinds are 169 pixels high; only the width differs, 601 for the wide windows and 569 for
    // the others.
    for (const Header& h : headers)
        data.Gif(QStringLiteral("타로카드/images/") + QString::fromUtf16(h.file),
                 TitlePicture(QSize(h.wide ? 601 : 569, 169), QString::fromUtf16(h.title),
                              QStringLiteral("가온별빛이 풀어 드리는 운세"), h.color));
}
