/*
 * Collects the writers that register themselves at program start, runs them by order number, and
 * gives them the means to put files under one root folder. Text, Html, Jpeg and Gif each build
 * their content in memory and pass it to Bytes, which compares, writes and counts. Failures go
 * through Fail, which sets a lasting flag while the run goes on. The rest composes the pages and
 * title pictures. Page texts come from phrase banks by arithmetic on code word and number, with no
 * clock or random source, so a repeated run yields the same bytes and Bytes can leave the files
 * untouched.
 */
#include "sample_data.h"

#include "image_files.h"
#include "platform/artwork.h"
#include "platform/cp949.h"

#include <QBuffer>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

namespace {
// Holds plain pointers. SAMPLE_DATA_WRITER passes a string literal and a static function, which
// both last as long as the program.
struct Writer {
    int order;
    const char* name;
    SampleWriter writer;
};
// The list is created on the first call. Registrations run while static objects are being
// initialised, in no fixed order between source files, so a list at namespace scope might not
// exist yet when the first one arrives.
QList<Writer>& Writers() {
    static QList<Writer> list;
    return list;
}
}  // namespace

// Runs before main for writers declared with the macro, so it only records the writer and calls
// nothing.
SampleWriterRegistration::SampleWriterRegistration(int order, const char* name, SampleWriter writer) {
    Writers().append({order, name, writer});
}

// Sorts a copy, so the registry keeps its order of registration. The person writer with 20 thus
// runs before the readings with 40 and the ticker with 50. Equal numbers keep their registration
// order, which is not defined between source files, so writers that depend on each other need
// different numbers. A failure in one writer does not keep the next from running.
void RunSampleWriters(SampleData& data) {
    QList<Writer> list = Writers();
    std::stable_sort(list.begin(), list.end(), [](const Writer& a, const Writer& b) { return a.order < b.order; });
    for (const Writer& w : list) w.writer(data);
}

// Accepts either kind of slash and drops leading ones, so \a\b and a/b both end up below the root.
QString SampleData::Path(const QString& relative) const {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    return root_ + u'/' + rel;
}

// Nothing sets ok_ back to true, so one failure marks the whole run. It neither throws nor exits;
// a caller that cannot go on has to return by itself.
void SampleData::Fail(const QString& what) {
    ok_ = false;
    QTextStream(stderr) << "sample data: " << what << '\n';
}

// mkpath creates missing parents too and succeeds when the folder is already there.
void SampleData::Folder(const QString& relative) {
    if (!QDir().mkpath(Path(relative))) Fail(QStringLiteral("cannot create ") + Path(relative));
}

bool SampleData::Exists(const QString& relative) const { return QFileInfo::exists(Path(relative)); }

// The common end of all the file methods. files_ counts the files that hold the wanted content
// afterwards, whether rewritten or left alone; a failed one is not counted.
void SampleData::Bytes(const QString& relative, const QByteArray& bytes) {
    const QString path = Path(relative);
    // The result is not looked at here, because a missing folder makes the open for writing fail
    // below, and that is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The size is compared first, so a file of another length is not read at all. If the file
    // cannot be opened for reading, control falls through to writing.
    if (file.exists() && file.size() == bytes.size() && file.open(QIODevice::ReadOnly)) {
        if (file.readAll() == bytes) {
            ++files_;
            return;  // unchanged: keep the file's time, so rebuilds stay quiet
        }
        // A QFile that is still open cannot be opened again, so the read handle has to go before
        // the write below.
        file.close();
    }
    // A short write counts as a failure too. Truncate matters when the new content is shorter,
    // since the old tail would otherwise remain.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        Fail(QStringLiteral("cannot write ") + path);
        return;
    }
    ++files_;
}

// All lines are encoded before anything is written, so one character outside the code page leaves
// an existing file as it was. An empty list gives an empty file.
void SampleData::Text(const QString& relative, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        const auto encoded = gaon::Cp949::Encode(line);
        if (!encoded) {
            Fail(QStringLiteral("not code page 949: ") + line);
            return;
        }
        bytes += *encoded + "\r\n";
    }
    Bytes(relative, bytes);
}

// Line ends are taken as they come in the page; unlike Text, nothing is added.
void SampleData::Html(const QString& relative, const QString& html) {
    const auto encoded = gaon::Cp949::Encode(html);
    if (!encoded) {
        Fail(QStringLiteral("page not code page 949: ") + relative);
        return;
    }
    Bytes(relative, *encoded);
}

void SampleData::Jpeg(const QString& relative, const QImage& image) {
    QByteArray bytes;
    // Encoding into memory lets Bytes compare the finished picture with the file on disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(88);
    // JPEG has no transparency, so the image is brought to a format without alpha first.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        Fail(QStringLiteral("jpeg: ") + relative);
        return;
    }
    Bytes(relative, bytes);
}

void SampleData::Gif(const QString& relative, const QImage& image) { Bytes(relative, EncodeGif(image)); }

namespace {

// The phrase banks of a reading's four parts. Their sizes multiply to the cycle of texts
// (12 x 10 x 10 x 8 = 9600), far more than any page set holds.
const char16_t* const kOverall[] = {
    u"막혔던 일이 하나씩 풀리기 시작하는 흐름입니다. 서두르지 말고 순서대로 처리하면 기대 이상의 결과를 얻습니다.",
    u"주변의 도움이 큰 힘이 되는 때입니다. 혼자 끌어안고 있던 고민을 믿을 만한 사람과 나누어 보세요.",
    u"새로운 일을 시작하기에 좋은 기운이 들어옵니다. 미루어 두었던 계획이 있다면 작은 것부터 실행에 옮기세요.",
    u"겉으로는 조용하지만 안에서 좋은 변화가 자라고 있습니다. 꾸준함이 가장 큰 무기가 됩니다.",
    u"뜻밖의 소식이 기분 좋은 전환점이 됩니다. 열린 마음으로 받아들이면 길이 넓어집니다.",
    u"욕심을 조금 내려놓으면 오히려 얻는 것이 많아지는 때입니다. 작은 성과에 감사하는 마음을 가지세요.",
    u"말 한마디가 운을 좌우합니다. 부드러운 말씨가 사람을 모으고 기회를 불러옵니다.",
    u"오래 준비해 온 일이 결실을 맺을 조짐이 보입니다. 마무리까지 긴장을 늦추지 마세요.",
    u"작은 실수가 생기기 쉬우니 중요한 약속과 서류는 한 번 더 확인하는 것이 좋습니다.",
    u"몸과 마음에 여유가 생기는 때입니다. 쉬어 가는 시간이 다음 걸음을 가볍게 해 줍니다.",
    u"귀인이 가까이 있습니다. 평소보다 사람들과 어울리는 자리에 적극적으로 나가 보세요.",
    u"지금의 선택이 앞날의 방향을 정합니다. 마음이 가리키는 쪽을 믿고 한 걸음 내디뎌 보세요.",
};
const char16_t* const kMoney[] = {
    u"들어오는 돈보다 나가는 돈을 살피는 것이 재물을 지키는 길입니다.",
    u"생각지 못한 곳에서 작은 수입이 생깁니다. 써 버리기보다 모아 두면 복이 됩니다.",
    u"투자나 큰 지출은 한 박자 쉬어 가는 것이 좋습니다. 충분히 알아본 뒤에 결정하세요.",
    u"꾸준히 해 온 일이 재물로 돌아옵니다. 성실함이 가장 확실한 재테크입니다.",
    u"빌려준 돈이나 미뤄 둔 대금이 돌아올 기운이 있습니다.",
    u"충동구매를 조심하세요. 꼭 필요한 것만 고르면 지갑이 든든해집니다.",
    u"함께하는 일에서 이익이 생깁니다. 약속은 글로 남겨 두면 더욱 좋습니다.",
    u"재물운이 서서히 오르는 때입니다. 작은 저축이 큰 기쁨으로 돌아옵니다.",
    u"금전 거래에서는 욕심보다 신용을 앞세우세요. 신용이 곧 재산이 됩니다.",
    u"계획에 없던 지출이 생길 수 있으니 여윳돈을 조금 남겨 두세요.",
};
const char16_t* const kLove[] = {
    u"진심을 담은 한마디가 상대의 마음을 움직입니다. 표현을 아끼지 마세요.",
    u"오래된 인연에게서 반가운 연락이 올 수 있습니다.",
    u"연인과 작은 오해가 생기기 쉬우니 먼저 귀를 기울여 주세요.",
    u"새로운 만남의 기운이 있습니다. 모임이나 약속 자리에 밝은 표정으로 나가 보세요.",
    u"서로의 속도를 존중할 때 관계가 한층 깊어집니다.",
    u"마음에 둔 사람이 있다면 가벼운 식사 약속부터 시작해 보세요.",
    u"함께 보내는 시간이 곧 사랑을 키우는 거름이 됩니다.",
    u"질투나 비교는 잠시 내려놓으세요. 있는 그대로의 모습이 가장 매력적입니다.",
    u"가족과 연인 모두에게 따뜻한 관심을 보이면 애정운이 더욱 밝아집니다.",
    u"고백이나 약속에 좋은 기운이 따릅니다. 망설였던 말을 전해 보세요.",
};
const char16_t* const kHealth[] = {
    u"가벼운 산책과 스트레칭이 몸의 기운을 살려 줍니다.",
    u"잠이 보약입니다. 늦은 밤에는 화면을 끄고 일찍 쉬세요.",
    u"소화기가 약해지기 쉬우니 과식과 찬 음식을 피하세요.",
    u"어깨와 목이 뭉치기 쉬운 때입니다. 틈틈이 몸을 풀어 주세요.",
    u"물을 자주 마시고 제철 과일을 챙기면 활력이 살아납니다.",
    u"무리한 일정은 피로를 부릅니다. 쉬는 시간을 일정에 넣어 두세요.",
    u"환절기 감기를 조심하세요. 따뜻한 차 한 잔이 도움이 됩니다.",
    u"마음이 편해야 몸도 편합니다. 좋아하는 음악으로 긴장을 풀어 보세요.",
};
// The name is shown to the reader and css fills the small colour chip beside it, so the two must
// be changed together.
const struct {
    const char16_t* name;
    const char* css;
} kColours[] = {
    {u"빨간색", "#c0392b"}, {u"주황색", "#e07b1f"}, {u"노란색", "#f2c94c"}, {u"초록색", "#2f8f4e"},
    {u"파란색", "#2f5fb0"}, {u"남색", "#1b224f"},   {u"보라색", "#5a3da0"}, {u"분홍색", "#e06f9f"},
    {u"흰색", "#ffffff"},   {u"검은색", "#2b253a"},
};

// Takes the length from the array's type, so a phrase added to a bank enters the cycle without a
// number to update. A plain pointer does not compile here. The int result keeps the index
// arithmetic in one type.
template <typename T, std::size_t N>
constexpr int Count(const T (&)[N]) { return int(N); }

// FNV-1a over the code word: pages of different sets with the same number read differently.
quint32 CodeSeed(const QString& code) {
    // Unsigned arithmetic wraps at 32 bits, which the hash relies on. Whole UTF-16 units are mixed
    // in, and an empty code simply returns this start value.
    quint32 h = 2166136261u;
    for (const QChar c : code) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// Titles, subtitles, notes and phrases pass through here before they enter a page, so a < or & in
// them shows as text and does not break the markup.
QString Esc(const QString& text) { return text.toHtmlEscaped(); }

// One style for the viewer and the printed page: dark text on light ground everywhere, the
// title band keeps its colours on paper too.
const char kPageStyle[] =
    "*{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    "body{margin:0;background:#fbf6ec;color:#2b253a;"
    "font-family:'굴림','NanumGothic','NanumBarunGothic','Noto Sans CJK KR',sans-serif;font-size:14px;line-height:1.65}"
    ".band{background:#1b224f;background:linear-gradient(135deg,#1b224f,#2e3a86);color:#fff8e0;"
    "padding:14px 22px 12px;border-bottom:3px solid #e3b94f}"
    ".brand{font-size:12px;color:#f6e3a8;letter-spacing:2px}"
    "h1{margin:2px 0 0;font-family:'NanumMyeongjo','굴림',serif;font-size:24px;font-weight:bold;word-break:keep-all}"
    ".sub{font-size:14px;color:#f6e3a8;margin-top:2px}"
    ".main{padding:14px 22px 8px}"
    ".part{margin:0 0 10px;padding:10px 14px;background:#fffdf7;border:1px solid #d9c9a6;border-radius:8px;"
    "break-inside:avoid;page-break-inside:avoid}"
    ".part h2{margin:0 0 4px;font-size:15px;color:#9c2f3b;word-break:keep-all}"
    ".part p{margin:0;word-break:keep-all}"
    ".overall{border-left:5px solid #e3b94f}"
    ".lucky{display:flex;gap:10px;margin:0 0 10px}"
    ".lucky div{flex:1;padding:8px 14px;background:#fffdf7;border:1px solid #d9c9a6;border-radius:8px}"
    ".lucky b{color:#2e3a86}"
    ".chip{display:inline-block;width:14px;height:14px;border:1px solid #6a6078;border-radius:3px;"
    "vertical-align:-2px;margin-right:6px}"
    ".note{margin:0 0 10px;word-break:keep-all}"
    ".foot{padding:6px 22px 10px;font-size:11px;color:#6a6078;border-top:1px solid #d9c9a6}"
    "@media print{body{background:#fff;font-size:12pt}.main{padding:12px 22px}.band{padding:12px 22px}"
    ".foot{padding:6px 22px}}";

// The closing line of a page: the reading it belongs to, as a printed copy should carry it.
QString Foot(const QString& title) {
    // The first closing tag ends the main block that both page builders leave open, so this has to
    // be the last piece added.
    return QStringLiteral("</div>\r\n<div class=\"foot\">가온별빛 · %1</div>\r\n</body></html>\r\n").arg(Esc(title));
}

}  // namespace

// Turns code and number into one value n below the cycle and reads the four phrases off it; colour
// and lucky number are worked out separately. A negative number counts as 0. Changing the size or
// order of a bank changes the texts of existing pages.
QString ReadingPageHtml(const ReadingPage& page) {
    const int cycle = Count(kOverall) * Count(kMoney) * Count(kLove) * Count(kHealth);
    // Shifts the whole set to another starting point in the cycle. The product below is formed in
    // 64 bits, so a large page number does not overflow.
    const quint32 seed = CodeSeed(page.code);
    // 7919 is prime to the cycle, so the numbers of one set map to distinct texts.
    const int n = int((quint64(qMax(0, page.number)) * 7919u + seed) % quint64(cycle));
    // n is split like a number with mixed digits, so each n has its own combination. For n = 1234:
    // 1234 % 12 = 10 picks the overall phrase, 102 % 10 = 2 money, 10 % 10 = 0 love and 1 % 8 = 1
    // health. As 7919 leaves 11 when divided by 12, neighbouring pages never share the overall
    // phrase.
    const QString overall = QString::fromUtf16(kOverall[n % Count(kOverall)]);
    const QString money = QString::fromUtf16(kMoney[n / Count(kOverall) % Count(kMoney)]);
    const QString love = QString::fromUtf16(kLove[n / (Count(kOverall) * Count(kMoney)) % Count(kLove)]);
    const QString health =
        QString::fromUtf16(kHealth[n / (Count(kOverall) * Count(kMoney) * Count(kLove)) % Count(kHealth)]);
    // The factor 3 shares no divisor with the ten colours, so ten pages in a row show ten
    // different ones. With page 5 and seed % 7 = 2 the index is 17 % 10 = 7, 분홍색.
    const auto& colour = kColours[(qMax(0, page.number) * 3 + int(seed % 7u)) % Count(kColours)];
    // The result lies between 1 and 9, and nine pages in a row get different numbers. With page 5
    // and seed % 11 = 4 it is 39 % 9 + 1 = 4.
    const int luckyNumber = (qMax(0, page.number) * 7 + int(seed % 11u)) % 9 + 1;

    QString html;
    html += QStringLiteral("<html><head><title>%1</title>\r\n<style>").arg(Esc(page.title));
    // Appended on its own and not passed through arg, so a percent sign in the style could not be
    // taken for a placeholder.
    html += QString::fromUtf8(kPageStyle);
    html += QStringLiteral("</style></head>\r\n<body>\r\n<div class=\"band\"><div class=\"brand\">가온별빛</div>"
                           "<h1>%1</h1>")
                .arg(Esc(page.title));
    // An empty subtitle leaves out the whole element, so the band has no blank line.
    if (!page.subtitle.isEmpty()) html += QStringLiteral("<div class=\"sub\">%1</div>").arg(Esc(page.subtitle));
    html += QStringLiteral("</div>\r\n<div class=\"main\">\r\n");
    // The three values go in with a single arg call, so a percent sign in a phrase is not replaced
    // by a later value. The headings are fixed words and are not escaped.
    const auto part = [&](const char* cls, const QString& heading, const QString& text) {
        html += QStringLiteral("<div class=\"part %1\"><h2>%2</h2><p>%3</p></div>\r\n")
                    .arg(QLatin1String(cls), heading, Esc(text));
    };
    part("overall", QStringLiteral("총운"), overall);
    part("money", QStringLiteral("재물운"), money);
    part("love", QStringLiteral("애정운"), love);
    part("health", QStringLiteral("건강운"), health);
    // The first arg call fills %1 and %2 together, which leaves %3 for the lucky number.
    html += QStringLiteral("<div class=\"lucky\"><div>행운의 색 <span class=\"chip\" style=\"background:%1\"></span>"
                           "<b>%2</b></div><div>행운의 숫자 <b>%3</b></div></div>\r\n")
                .arg(QLatin1String(colour.css), QString::fromUtf16(colour.name))
                .arg(luckyNumber);
    if (!page.note.isEmpty()) html += QStringLiteral("<p class=\"note\">%1</p>\r\n").arg(Esc(page.note));
    html += Foot(page.title);
    return html;
}

// Shows the given sections as they are, with no choice by code or number. A section without lines
// keeps its heading, and an empty list gives just the title band and the footer.
QString SectionsPageHtml(const QString& title, const QString& subtitle, const QList<PageSection>& sections) {
    QString html;
    html += QStringLiteral("<html><head><title>%1</title>\r\n<style>").arg(Esc(title));
    html += QString::fromUtf8(kPageStyle);
    html += QStringLiteral("</style></head>\r\n<body>\r\n<div class=\"band\"><div class=\"brand\">가온별빛</div>"
                           "<h1>%1</h1>")
                .arg(Esc(title));
    if (!subtitle.isEmpty()) html += QStringLiteral("<div class=\"sub\">%1</div>").arg(Esc(subtitle));
    html += QStringLiteral("</div>\r\n<div class=\"main\">\r\n");
    for (const PageSection& section : sections) {
        html += QStringLiteral("<div class=\"part\"><h2>%1</h2>").arg(Esc(section.title));
        // Each line becomes a paragraph of its own.
        for (const QString& line : section.lines) html += QStringLiteral("<p>%1</p>").arg(Esc(line));
        html += QStringLiteral("</div>\r\n");
    }
    html += Foot(title);
    return html;
}

// Short form for pages without subtitle or note; both stay empty and are left out. The single
// argument at the end selects the other overload.
QString ReadingPageHtml(const QString& heading, const QString& folder, const QString& code, int index) {
    Q_UNUSED(folder)
    ReadingPage page;
    page.title = heading;
    page.code = code;
    page.number = index;
    return ReadingPageHtml(page);
}

QImage TitlePicture(const QSize& size, const QString& title, const QString& subtitle, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before painting. The paper colour stays
    // visible around the banner.
    image.fill(gaon::Art::Color::Paper);
    QPainter painter(&image);
    gaon::Art::PaintKeepingTextClear(painter, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The banner keeps 4 pixels clear on each side: a picture of 601 x 169 gets one of 593 x
        // 161.
        gaon::Art::Banner(p, QRectF(QPointF(4, 4), QSizeF(size.width() - 8, size.height() - 8)), color, title,
                          subtitle, gaon::Art::Motif::Star);
    });
    return image;
}
