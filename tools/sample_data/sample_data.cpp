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
struct Writer {
    int order;
    const char* name;
    SampleWriter writer;
};
QList<Writer>& Writers() {
    static QList<Writer> list;
    return list;
}
}  // namespace

SampleWriterRegistration::SampleWriterRegistration(int order, const char* name, SampleWriter writer) {
    Writers().append({order, name, writer});
}

void RunSampleWriters(SampleData& data) {
    QList<Writer> list = Writers();
    std::stable_sort(list.begin(), list.end(), [](const Writer& a, const Writer& b) { return a.order < b.order; });
    for (const Writer& w : list) w.writer(data);
}

QString SampleData::Path(const QString& relative) const {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    return root_ + u'/' + rel;
}

void SampleData::Fail(const QString& what) {
    ok_ = false;
    QTextStream(stderr) << "sample data: " << what << '\n';
}

void SampleData::Folder(const QString& relative) {
    if (!QDir().mkpath(Path(relative))) Fail(QStringLiteral("cannot create ") + Path(relative));
}

bool SampleData::Exists(const QString& relative) const { return QFileInfo::exists(Path(relative)); }

void SampleData::Bytes(const QString& relative, const QByteArray& bytes) {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.exists() && file.size() == bytes.size() && file.open(QIODevice::ReadOnly)) {
        if (file.readAll() == bytes) {
            ++files_;
            return;  // unchanged: keep the file's time, so rebuilds stay quiet
        }
        file.close();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        Fail(QStringLiteral("cannot write ") + path);
        return;
    }
    ++files_;
}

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
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(88);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        Fail(QStringLiteral("jpeg: ") + relative);
        return;
    }
    Bytes(relative, bytes);
}

void SampleData::Gif(const QString& relative, const QImage& image) { Bytes(relative, EncodeGif(image)); }

namespace {

// The head, style and title band every sample page shares, so a restyle reaches all of them.
QString PageTop(const QString& heading) {
    return QStringLiteral(
               "<html><head><title>%1</title>\r\n"
               "<style>body{margin:0;font-family:'굴림','NanumGothic',sans-serif;background:#fbf6ec;color:#2b253a}"
               ".top{background:linear-gradient(135deg,#1b224f,#2e3a86);color:#fff8e0;padding:18px 28px;"
               "border-bottom:3px solid #e3b94f}.top h1{margin:0;font-size:26px}"
               ".body{padding:22px 28px}.big{font-size:40px;font-weight:bold;color:#2e3a86;margin:6px 0}"
               ".label{font-size:15px;color:#6a6078}.text{font-size:16px;line-height:1.7;margin-top:18px}"
               "%2</style></head>\r\n"
               "<body><div class=\"top\"><h1>%1</h1></div><div class=\"body\">\r\n")
        .arg(heading.toHtmlEscaped(),
             QStringLiteral(".section{margin-top:16px;padding:10px 14px;background:#fffdf7;border:1px solid #d9c9a6;"
                            "border-left:4px solid #5a3da0}.section h2{margin:0 0 4px;font-size:18px;color:#5a3da0}"
                            ".section .text{margin-top:4px}"));
}

QString PageBottom() { return QStringLiteral("</div></body></html>\r\n"); }

QString LabelledBig(const QString& label, const QString& id, const QString& value) {
    return QStringLiteral("<div class=\"label\">%1</div><div class=\"big\" id=\"%2\">%3</div>\r\n")
        .arg(label, id, value.toHtmlEscaped());
}

}  // namespace

QString ReadingPageHtml(const QString& heading, const QString& folder, const QString& code, int index) {
    const QString number = QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
    return PageTop(heading) + LabelledBig(QStringLiteral("폴더"), QStringLiteral("folder"), folder) +
           LabelledBig(QStringLiteral("코드"), QStringLiteral("code"), code) +
           LabelledBig(QStringLiteral("번호"), QStringLiteral("index"), number) +
           QStringLiteral(
               "<div class=\"text\">이 페이지는 가온별빛의 견본 결과 페이지입니다. 실제 풀이는 설치된 데이타 폴더의 "
               "페이지가 보여 줍니다. 똠방각하 뷁 같은 확장 한글도 바르게 보입니다.</div>\r\n") +
           PageBottom();
}

QString NamedPageHtml(const QString& heading, const QString& folder, const QString& pageName,
                      const QList<PageSection>& sections) {
    QString html = PageTop(heading) + LabelledBig(QStringLiteral("폴더"), QStringLiteral("folder"), folder) +
                   LabelledBig(QStringLiteral("페이지"), QStringLiteral("page"), pageName);
    for (const PageSection& section : sections) {
        html += QStringLiteral("<div class=\"section\"><h2>%1</h2>").arg(section.title.toHtmlEscaped());
        for (const QString& line : section.lines)
            html += QStringLiteral("<div class=\"text\">%1</div>").arg(line.toHtmlEscaped());
        html += QStringLiteral("</div>\r\n");
    }
    return html + PageBottom();
}

QImage TitlePicture(const QSize& size, const QString& title, const QString& subtitle, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(gaon::Art::Color::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    gaon::Art::Banner(p, QRectF(QPointF(4, 4), QSizeF(size.width() - 8, size.height() - 8)), color, title, subtitle,
                      gaon::Art::Motif::Star);
    return image;
}
