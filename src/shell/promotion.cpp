/*
 * Reads the member's promotion values and turns them into picture names and web addresses.
 * ReadPromoValues or DefaultPromoValues supplies the codes, the two name functions build file
 * names from them, IsSafePictureName judges such a name, and PictureAddress joins it to the
 * server's base address. WebAddress works apart from these, on an address given as text. The
 * functions share no state.
 */
#include "promotion.h"

#include "platform/paths.h"
#include "platform/text_file.h"

#include <utility>

namespace gaon::shell {

namespace promotion {

QString PromoSettingsFile() { return gaon::ProgramPath(u"\\데이타\\운세화일\\user_img.txt"); }

gaon::Result<PromoValues> ReadPromoValues(const QString& path) {
    constexpr qint64 kMaxBytesRead = 64 * 1024;
    // Twelve lines of the greatest length make 12 * 4096 = 49152 bytes, which fits under the 65536
    // of the whole read.
    const auto lines =
        gaon::TextFile::ReadLines(path, gaon::TextFile::LineLimits::FirstLines(12, kMaxPromoLineBytes, kMaxBytesRead));
    if (!lines) return gaon::Fail(lines.error().Describe());
    PromoValues v;
    v.memberCode = lines->value(0);
    v.salespersonCode = lines->value(1);
    v.siteAddress = lines->value(2);
    // Length is counted in code points, so a character stored as a surrogate pair counts once: 64
    // pass, 65 fail.
    for (const auto& [what, code] : {std::pair{QStringLiteral("회원번호"), v.memberCode},
                                     std::pair{QStringLiteral("영업사원번호"), v.salespersonCode}})
        if (code.toUcs4().size() > kMaxPromoCodeLength)
            return gaon::Fail(QStringLiteral("%1가 너무 깁니다. (%2자까지 씁니다)").arg(what).arg(kMaxPromoCodeLength));
    return v;
}

gaon::Message UnreadablePromoSettingsWarning(const QString& why) {
    return {QStringLiteral("회원번호 설정 파일(user_img.txt)을 읽을 수 없어 기본값을 씁니다.\n") + why,
            QStringLiteral("[경고] 회원번호 파일 에러")};
}

PromoValues DefaultPromoValues(const gaon::AppSettings& settings) {
    return PromoValues{QStringLiteral("0000"), QStringLiteral("000"), settings.defaultPortalAddress};
}

QString TopPictureName(const QString& memberCode) { return QStringLiteral("a") + memberCode + QStringLiteral(".jpg"); }

QString BottomPictureName(const QString& salespersonCode) {
    return QStringLiteral("kkk-") + salespersonCode + QStringLiteral(".jpg");
}

bool IsSafePictureName(const QString& fileName) {
    if (fileName.isEmpty() || fileName == u"." || fileName == u"..") return false;
    if (fileName.contains(u'/') || fileName.contains(u'\\')) return false;
    for (const QChar c : fileName)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

QUrl PictureAddress(const QString& base, const QString& folder, const QString& fileName) {
    // A base path "/x//" is cut to "/x", so the joined path has single slashes:
    // "/x/aaa/a0000.jpg".
    QString b = base;
    while (b.endsWith(u'/')) b.chop(1);
    QUrl url = gaon::ProgramAddress(b);
    QString path = url.path();
    path += u'/' + folder + u'/' + fileName;
    // DecodedMode takes the name literally: a "%" or "?" in it is encoded instead of starting an
    // escape or a query.
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QUrl WebAddress(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty() || text.contains(u' ')) return QUrl();
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return QUrl();
    QString candidate = text;
    if (!text.contains(QStringLiteral("://"))) {
        if (text.contains(u':') && !text.contains(u'.')) return QUrl();  // "mailto:x", "javascript:..."
        candidate = QStringLiteral("http://") + text;
    }
    const QUrl url(candidate, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) return QUrl();
    return url;
}

}  // namespace promotion

}  // namespace gaon::shell
