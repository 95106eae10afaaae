// The dream dictionary's sample data: the dream list (categories of everyday dream motifs,
// the dreams beneath them, a few with finer dreams of their own) and one page per dream.
#include "platform/artwork.h"
#include "sample_data.h"

#include <QPainter>
#include <QStringList>

namespace {

// A line of the list: 1 a category, 2 a dream, 3 a finer dream of the dream above.
struct Line {
    // Decides both the indent and whether a page is written: 1 gives a bare line with no number, 2
    // gives one tab, 3 gives two tabs.
    int level;
    const char16_t* text;
};

// The order carries meaning: a finer dream belongs to the nearest level 2 line above it, and page
// numbers follow from position. A dream inserted in the middle shifts the code of each later one:
// placed just before 용이 하늘로 올라가는 꿈, now 005, it would take 005 itself and push that dream to 006.
const Line kDreams[] = {
    {1, u"동물"},
    {2, u"호랑이를 보는 꿈"},
    {3, u"호랑이가 집 안으로 들어오는 꿈"},
    {3, u"호랑이에게 쫓기는 꿈"},
    {3, u"호랑이 새끼를 안는 꿈"},
    {2, u"용이 하늘로 올라가는 꿈"},
    {2, u"뱀이 몸을 감는 꿈"},
    {3, u"구렁이가 집 안에 들어오는 꿈"},
    {3, u"뱀에게 물리는 꿈"},
    {2, u"돼지가 품에 안기는 꿈"},
    {2, u"돼지 떼가 몰려오는 꿈"},
    {2, u"소가 집으로 들어오는 꿈"},
    {2, u"말을 타고 달리는 꿈"},
    {2, u"개에게 물리는 꿈"},
    {2, u"고양이가 우는 꿈"},
    {2, u"물고기를 잡는 꿈"},
    {2, u"잉어가 뛰어오르는 꿈"},
    {2, u"새가 날아드는 꿈"},
    {2, u"학이 날아가는 꿈"},
    {2, u"거북이를 보는 꿈"},
    {1, u"사람"},
    {2, u"아기를 안는 꿈"},
    {2, u"모르는 사람과 싸우는 꿈"},
    {2, u"연예인을 만나는 꿈"},
    {2, u"대통령과 악수하는 꿈"},
    {2, u"옛 애인을 만나는 꿈"},
    {2, u"누군가에게 쫓기는 꿈"},
    {2, u"스님을 만나는 꿈"},
    {2, u"군인이 되는 꿈"},
    {2, u"결혼식을 올리는 꿈"},
    {2, u"친구와 다투는 꿈"},
    {2, u"도둑이 드는 꿈"},
    {1, u"가족과 조상"},
    {2, u"돌아가신 부모님이 나오는 꿈"},
    {3, u"돌아가신 부모님이 웃는 꿈"},
    {3, u"돌아가신 부모님이 음식을 주는 꿈"},
    {2, u"조상이 나타나 말을 거는 꿈"},
    {2, u"할머니가 나오는 꿈"},
    {2, u"가족이 모여 잔치를 하는 꿈"},
    {2, u"부모님이 아픈 꿈"},
    {2, u"형제와 헤어지는 꿈"},
    {2, u"아이를 잃어버리는 꿈"},
    {2, u"배우자가 바람피우는 꿈"},
    {2, u"가족이 우는 꿈"},
    {1, u"자연"},
    {2, u"해가 떠오르는 꿈"},
    {2, u"달을 품에 안는 꿈"},
    {2, u"별이 쏟아지는 꿈"},
    {2, u"산에 오르는 꿈"},
    {3, u"산꼭대기에 서는 꿈"},
    {3, u"산이 무너지는 꿈"},
    {2, u"무지개를 보는 꿈"},
    {2, u"바다를 보는 꿈"},
    {2, u"맑은 물이 흐르는 꿈"},
    {2, u"흙탕물에 빠지는 꿈"},
    {2, u"숲속을 걷는 꿈"},
    {2, u"꽃밭을 거니는 꿈"},
    {2, u"큰 나무를 보는 꿈"},
    {1, u"날씨와 하늘"},
    {2, u"비가 내리는 꿈"},
    {2, u"눈이 펑펑 오는 꿈"},
    {2, u"천둥 번개가 치는 꿈"},
    {2, u"태풍이 부는 꿈"},
    {2, u"하늘을 나는 꿈"},
    {2, u"구름 위를 걷는 꿈"},
    {2, u"해와 달이 함께 뜨는 꿈"},
    {2, u"일식을 보는 꿈"},
    {2, u"우박이 떨어지는 꿈"},
    {2, u"안개가 자욱한 꿈"},
    {1, u"물과 불"},
    {2, u"집에 불이 나는 꿈"},
    {3, u"불길이 하늘로 치솟는 꿈"},
    {3, u"불을 끄는 꿈"},
    {2, u"물에 빠지는 꿈"},
    {2, u"홍수가 나는 꿈"},
    {2, u"우물물을 긷는 꿈"},
    {2, u"촛불을 켜는 꿈"},
    {2, u"목욕을 하는 꿈"},
    {2, u"폭포를 보는 꿈"},
    {2, u"얼음 위를 걷는 꿈"},
    {1, u"집과 물건"},
    {2, u"새 집으로 이사하는 꿈"},
    {2, u"집이 무너지는 꿈"},
    {2, u"문이 열리지 않는 꿈"},
    {2, u"열쇠를 줍는 꿈"},
    {2, u"거울이 깨지는 꿈"},
    {2, u"반지를 선물받는 꿈"},
    {2, u"신발을 잃어버리는 꿈"},
    {2, u"새 옷을 입는 꿈"},
    {2, u"시계가 멈추는 꿈"},
    {2, u"도장을 찍는 꿈"},
    {2, u"편지를 받는 꿈"},
    {1, u"돈과 재물"},
    {2, u"돈을 줍는 꿈"},
    {2, u"돈을 잃어버리는 꿈"},
    {2, u"금을 캐는 꿈"},
    {2, u"보석을 받는 꿈"},
    {2, u"복권에 당첨되는 꿈"},
    {2, u"곳간에 곡식이 가득한 꿈"},
    {2, u"지갑을 도둑맞는 꿈"},
    {2, u"동전이 쏟아지는 꿈"},
    {2, u"빚을 갚는 꿈"},
    {1, u"음식"},
    {2, u"밥을 맛있게 먹는 꿈"},
    {2, u"떡을 받는 꿈"},
    {2, u"과일을 따는 꿈"},
    {3, u"복숭아를 따는 꿈"},
    {3, u"사과를 받는 꿈"},
    {2, u"고기를 굽는 꿈"},
    {2, u"술을 마시는 꿈"},
    {2, u"음식이 상하는 꿈"},
    {2, u"잔칫상을 받는 꿈"},
    {2, u"국수를 먹는 꿈"},
    {1, u"몸과 건강"},
    {2, u"이가 빠지는 꿈"},
    {2, u"머리카락이 잘리는 꿈"},
    {2, u"피를 흘리는 꿈"},
    {2, u"병원에 입원하는 꿈"},
    {2, u"다리를 다치는 꿈"},
    {2, u"키가 커지는 꿈"},
    {2, u"눈이 멀어지는 꿈"},
    {2, u"임신하는 꿈"},
    {2, u"똥을 밟는 꿈"},
    {1, u"죽음과 장례"},
    {2, u"내가 죽는 꿈"},
    {2, u"남이 죽는 꿈"},
    {2, u"시체를 보는 꿈"},
    {2, u"관을 보는 꿈"},
    {2, u"장례식에 가는 꿈"},
    {2, u"무덤에 절하는 꿈"},
    {2, u"상복을 입는 꿈"},
    {1, u"교통과 여행"},
    {2, u"비행기를 타는 꿈"},
    {2, u"배를 타고 떠나는 꿈"},
    {2, u"기차를 놓치는 꿈"},
    {2, u"자동차 사고가 나는 꿈"},
    {2, u"길을 잃는 꿈"},
    {2, u"다리를 건너는 꿈"},
    {2, u"외국에 가는 꿈"},
    {1, u"학교와 일"},
    {2, u"시험을 보는 꿈"},
    {2, u"시험에 떨어지는 꿈"},
    {2, u"상을 받는 꿈"},
    {2, u"회사에서 승진하는 꿈"},
    {2, u"학교에 지각하는 꿈"},
    {2, u"책을 읽는 꿈"},
    {2, u"글씨를 쓰는 꿈"},
};

}  // namespace

// One pass over the table both collects the list and writes the pages, so the code in a list line
// and the file name of its page come from the same counter and cannot drift apart. The list is
// written once the pass is complete.
SAMPLE_DATA_WRITER(60, WriteDreams) {
    const QString folder = QStringLiteral("데이타/전통운세/dream/htm");
    QStringList list;
    int number = 0;
    for (const Line& line : kDreams) {
        const QString text = QString::fromUtf16(line.text);
        if (line.level == 1) {
            // A category has no page and uses up no number, so the count runs on across
            // categories: 거북이를 보는 꿈 closes the first one as 019 and 아기를 안는 꿈 opens the second as
            // 020.
            list << text;
            continue;
        }
        // Counting up before use makes the first code 001. The padding is a minimum width, so
        // codes stay three digits up to 999. 호랑이가 집 안으로 들어오는 꿈 is the second dream and has level
        // 3, so its list line is two tabs, the text, a space and 002, and its page is 002.htm.
        const QString code = QStringLiteral("%1").arg(++number, 3, 10, QLatin1Char('0'));
        // Separator and code follow the text: the list reader drops them from what it shows.
        list << QString(line.level - 1, u'\t') + text + u' ' + code;
        data.Html(folder + u'/' + code + QStringLiteral(".htm"), ReadingPageHtml(text, folder, code, number));
    }
    data.Text(QStringLiteral("데이타/운세화일/꿈해몽.txt"), list);

    // The header picture fills the dream window's header box (8295 x 2535 twips).
    QImage header(553, 169, QImage::Format_RGB32);
    // A new QImage of this size starts with undefined pixels, so the whole area is filled first.
    // The banner's rectangle leaves 4 pixels free on each side: 4 + 545 + 4 = 553 and 4 + 161 + 4
    // = 169.
    header.fill(gaon::Art::Color::Paper);
    QPainter p(&header);
    p.setRenderHint(QPainter::Antialiasing);
    gaon::Art::Banner(p, QRectF(4, 4, 545, 161), gaon::Art::Color::Indigo, QStringLiteral("꿈해몽"),
                      QStringLiteral("간밤의 꿈이 전하는 이야기"), gaon::Art::Motif::Moon);
    // The painter would otherwise stay active on the picture until the function returns; ending it
    // completes the drawing before the picture is handed on.
    p.end();
    data.Gif(QStringLiteral("타로카드/images/전통운세_꿈해몽.gif"), header);
}
