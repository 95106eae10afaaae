// The couple readings' sample data: the page sets of the dating and compatibility readings,
// the three partial sets of each joined compatibility reading, the sixteen blood-type pages
// and the header pictures of the dating and compatibility windows. Each partial page says
// whose part it is under its title, so a joined page reads as its three parts in order.
#include "platform/artwork.h"
#include "sample_data.h"

namespace {

struct PageSet {
    const char16_t* title;
    const char16_t* subtitle;  // what part of the reading the pages are
    const char16_t* folder;
    const char16_t* code;
    int count;
};

const PageSet kPageSets[] = {
    {u"공주의 오늘 데이트운세", u"", u"데이타/공주운세/princess_date/htm", u"kdatew0", 30},
    {u"왕자의 오늘 데이트운세", u"", u"데이타/왕자운세/prince_date/htm", u"wdate0", 30},
    {u"오늘의 데이트운세", u"여성", u"데이타/여성운세/today_date_unse/woman/htm", u"datew0", 60},
    {u"오늘 불타는 섹스궁합", u"여성", u"데이타/여성운세/sexwoman/htm", u"sssw", 60},
    // The men's dating pages live beside the women's.
    {u"오늘의 데이트운세", u"남성", u"데이타/여성운세/today_date_unse/man/htm", u"datem0", 60},
    {u"오늘 불타는 섹스궁합", u"남성", u"데이타/남성운세/sexman/htm", u"sssm", 60},
    {u"첫데이트 궁합", u"", u"데이타/커플운세/firstdate/htm", u"fdate", 60},
    {u"첫섹스 만족도", u"", u"데이타/커플운세/firstsex/htm", u"fsex", 30},
    // The code words of the two joined readings name whole pages too, beside their parts.
    {u"궁합", u"", u"데이타/커플운세/gunghap/htm", u"mw", 60},
    {u"속궁합", u"", u"데이타/커플운세/sok_gonghap/htm", u"lovekh", 60},
    {u"궁합", u"나의 타고난 사랑", u"데이타/커플운세/gunghap/htm", u"mwa", 60},
    {u"궁합", u"상대의 타고난 사랑", u"데이타/커플운세/gunghap/htm", u"mwb", 60},
    {u"궁합", u"두 사람의 궁합", u"데이타/커플운세/gunghap/htm", u"mwc", 60},
    {u"속궁합", u"나의 사랑 방식", u"데이타/커플운세/sok_gonghap/htm", u"lovekha", 60},
    {u"속궁합", u"상대의 사랑 방식", u"데이타/커플운세/sok_gonghap/htm", u"lovekhb", 60},
    {u"속궁합", u"두 사람의 속궁합", u"데이타/커플운세/sok_gonghap/htm", u"lovekhc", 60},
};

struct BloodType {
    const char16_t* text;
    const char16_t* letters;
};
const BloodType kBloodTypes[] = {{u"A 형", u"a"}, {u"B 형", u"b"}, {u"O 형", u"o"}, {u"AB 형", u"ab"}};

}  // namespace

SAMPLE_DATA_WRITER(45, WriteCouples) {
    using namespace gaon::Art;
    for (const PageSet& set : kPageSets) {
        const QString folder = QString::fromUtf16(set.folder);
        ReadingPage page;
        page.title = QString::fromUtf16(set.title);
        page.subtitle = QString::fromUtf16(set.subtitle);
        page.code = QString::fromUtf16(set.code);
        for (page.number = 0; page.number < set.count; ++page.number)
            data.Html(folder + QStringLiteral("/%1%2.htm").arg(page.code).arg(page.number, 3, 10, QLatin1Char('0')),
                      ReadingPageHtml(page));
    }

    const QString bloodFolder = QStringLiteral("데이타/퓨전운세/blood_blood/htm");
    for (const BloodType& man : kBloodTypes)
        for (const BloodType& woman : kBloodTypes) {
            ReadingPage page;
            page.title = QStringLiteral("혈액형 궁합");
            page.subtitle =
                QStringLiteral("남자 %1 · 여자 %2").arg(QString::fromUtf16(man.text), QString::fromUtf16(woman.text));
            page.code =
                QStringLiteral("bloodkh-%1-%2").arg(QString::fromUtf16(man.letters), QString::fromUtf16(woman.letters));
            data.Html(bloodFolder + u'/' + page.code + QStringLiteral(".htm"), ReadingPageHtml(page));
        }

    // The dating window's header box is a little wider than the compatibility window's.
    const struct {
        const char16_t* file;
        const char16_t* title;
        QColor color;
    } headers[] = {
        {u"공주_데이트.gif", u"공주의 오늘 데이트운세", Color::Princess},
        {u"왕자_데이트.gif", u"왕자의 오늘 데이트운세", Color::Prince},
        {u"여성_데이트.gif", u"오늘의 데이트운세", Color::Couple},
        {u"남성_데이트.gif", u"오늘의 데이트운세", Color::Saju},
        {u"여성운세_오늘섹스감도.gif", u"오늘 불타는 궁합", Color::Adult},
        {u"남성운세_오늘섹스감도.gif", u"오늘 불타는 궁합", Color::Adult},
        {u"커플운세_궁합.gif", u"궁합", Color::Couple},
        {u"커플운세_love궁합.gif", u"속궁합", Color::Couple},
        {u"커플운세_첫데이트궁합.gif", u"첫데이트 궁합", Color::Couple},
        {u"커플운세_첫섹스만족도.gif", u"첫섹스 만족도", Color::Adult},
    };
    for (const auto& h : headers) {
        const QString file = QString::fromUtf16(h.file);
        const QSize size = file.startsWith(u"커플운세_") ? QSize(569, 169) : QSize(585, 169);
        data.Gif(QStringLiteral("타로카드/images/") + file,
                 TitlePicture(size, QString::fromUtf16(h.title), QStringLiteral("두 사람이 함께 보는 가온별빛 운세"),
                              h.color));
    }
}
