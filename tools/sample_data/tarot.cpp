// The tarot sample data: every page the tarot page rules can name (one per card and
// orientation in each one-card reading, one per card, orientation and place in the love
// spread) and the page of card meanings. The paths come from the rules themselves, so the
// folder always holds what the program will ask for.
#include "platform/paths.h"
#include "sample_data.h"
#include "tarot/tarot_rules.h"

#include <array>

namespace {

using namespace gaon::tarot;

struct Sense {
    const char16_t* upright;
    const char16_t* reversed;
};

// The sense of each arcanum, in the order of the deck.
constexpr std::array<Sense, kArcanaCount> kSenses{{
    {u"새로운 시작, 재능과 의지, 창조력", u"망설임, 재능의 낭비, 속임수"},
    {u"직관, 지혜, 숨은 지식", u"감춰진 속마음, 냉정함, 판단 유보"},
    {u"풍요, 사랑, 결실", u"낭비, 지나친 의존, 게으름"},
    {u"안정, 권위, 책임감", u"고집, 독단, 통제의 상실"},
    {u"가르침, 신뢰, 전통", u"고정관념, 불신, 형식에 얽매임"},
    {u"사랑, 조화, 중요한 선택", u"엇갈림, 유혹, 잘못된 선택"},
    {u"전진, 승리, 의지의 힘", u"폭주, 방향 상실, 좌절"},
    {u"균형, 공정, 바른 판단", u"불공정, 편견, 미뤄진 결정"},
    {u"성찰, 탐구, 내면의 빛", u"고립, 외로움, 현실 도피"},
    {u"전환점, 행운, 순환", u"불운, 정체, 뜻밖의 변수"},
    {u"용기, 인내, 부드러운 힘", u"자신감 부족, 조급함, 감정의 폭발"},
    {u"인내, 희생, 새로운 관점", u"헛된 희생, 정체, 이기심"},
    {u"끝과 새 출발, 변화, 정리", u"변화에 대한 두려움, 미련, 정체"},
    {u"조화, 절제, 치유", u"불균형, 과욕, 조급함"},
    {u"유혹, 집착, 욕망", u"속박에서 벗어남, 각성, 회복"},
    {u"갑작스러운 변화, 붕괴, 깨달음", u"피할 수 없는 혼란, 작은 충격, 변화의 지연"},
    {u"희망, 영감, 평온", u"실망, 비관, 자신감 상실"},
    {u"불안, 환상, 숨은 진실", u"오해가 풀림, 혼란의 끝, 진실의 드러남"},
    {u"성공, 기쁨, 활력", u"일시적 침체, 지나친 낙관, 지연된 성공"},
    {u"부활, 결단, 새로운 소식", u"후회, 망설임, 결정의 지연"},
    {u"완성, 성취, 조화", u"미완성, 마무리 부족, 정체"},
    {u"자유, 모험, 순수한 출발", u"무모함, 경솔함, 방황"},
}};

QString CardName(int n) {
    const CardFace face = FaceOf(n);
    const Arcanum& a = Arcana()[face.arcanum - 1];
    return QString::fromUtf16(a.roman) + u' ' + QString::fromUtf16(a.name) +
           (face.reversed ? QStringLiteral(" (역방향)") : QStringLiteral(" (정방향)"));
}

QString SenseOf(int n) {
    const CardFace face = FaceOf(n);
    const Sense& s = kSenses[face.arcanum - 1];
    return QString::fromUtf16(face.reversed ? s.reversed : s.upright);
}

// The page's path relative to the program folder.
QString Relative(const QString& path) { return path.mid(gaon::ProgramFolder().size() + 1); }

void WritePage(SampleData& data, const QString& path, const QString& title, const QString& place, int n) {
    if (path.isEmpty()) {
        data.Fail(QStringLiteral("no tarot page for card %1 of %2").arg(n).arg(title));
        return;
    }
    ReadingPage page;
    page.title = title;
    page.subtitle = place + QStringLiteral(" · ") + CardName(n);
    page.code = Relative(path);
    page.number = n;
    page.note = QStringLiteral("카드의 뜻: ") + SenseOf(n);
    data.Html(Relative(path), ReadingPageHtml(page));
}

}  // namespace

SAMPLE_DATA_WRITER(70, WriteTarot) {
    // The rules build their paths under the program folder: point it at the data root while
    // the pages are named.
    const QString previous = gaon::ProgramFolder();
    gaon::SetProgramFolder(data.Root());

    const struct {
        const QString& title;
        const char16_t* place;
    } oneCard[] = {
        {kLoveTodayTitle, u"오늘의 연애운"},
        {kTodayTitle, u"오늘의 운세"},
        {kWorkTitle, u"오늘의 사업운"},
    };
    for (const auto& reading : oneCard)
        for (int n = 1; n <= kCardCount; ++n)
            WritePage(data, OneCardPagePath(reading.title, n), reading.title, QString::fromUtf16(reading.place), n);

    const std::array<const char16_t*, kLoveSpreadPicks> places{u"두분의 현재상태", u"두분의 마음", u"두분의 미래"};
    for (int k = 0; k < kLoveSpreadPicks; ++k)
        for (int n = 1; n <= kCardCount; ++n)
            WritePage(data, LoveSpreadPagePath(k, n), kLoveSpreadTitle, QString::fromUtf16(places[k]), n);

    QList<PageSection> meanings;
    for (const Arcanum& a : Arcana()) {
        const Sense& sense = kSenses[a.number - 1];
        meanings.append({QString::fromUtf16(a.roman) + u' ' + QString::fromUtf16(a.name),
                         {QStringLiteral("정방향: ") + QString::fromUtf16(sense.upright),
                          QStringLiteral("역방향: ") + QString::fromUtf16(sense.reversed)}});
    }
    data.Html(Relative(TarotMeaningPage()),
              SectionsPageHtml(kMeaningTitle, QStringLiteral("메이저 아르카나 22장의 정방향과 역방향"), meanings));

    gaon::SetProgramFolder(previous);
}
