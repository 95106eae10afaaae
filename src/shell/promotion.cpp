#include "promotion.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace gaon::shell {

namespace promotion {

QString PromoSettingsFile() { return gaon::ProgramPath(u"\\데이타\\운세화일\\user_img.txt"); }

PromoValues ReadPromoValues(const QString& path) {
    const QStringList lines = gaon::TextFile::ReadLines(path, 12).value_or(QStringList());
    PromoValues v;
    v.memberCode = lines.value(0);
    v.salespersonCode = lines.value(1);
    v.siteAddress = lines.value(2);
    return v;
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
    QString b = base;
    while (b.endsWith(u'/')) b.chop(1);
    QUrl url = gaon::ProgramAddress(b);
    QString path = url.path();
    path += u'/' + folder + u'/' + fileName;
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
