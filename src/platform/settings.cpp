/*
 * Turns a small text file of key=value lines into an AppSettings, starting from the defaults and
 * replacing a field only when its line passes that key's check. ReadSettingsFile reports a failed
 * read to its caller, while LoadSettings falls back to the defaults without a word. Addresses are
 * kept as written; ProgramAddress later resolves a relative "file:" one against the program
 * folder.
 */
#include "settings.h"

#include "paths.h"

#include <QRegularExpression>

#include <optional>

namespace gaon {
namespace {

// A settings file is a few lines; a longer file is not the program's.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// A whole number written as plain digits within the bounds, or nothing.
std::optional<qint64> PlainInteger(const QString& text, qint64 least, qint64 most) {
    // Eighteen digits always fit in a qint64, whose largest value has nineteen, so the conversion
    // below cannot overflow. Leading zeros count towards the limit.
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    const qint64 value = text.toLongLong();
    if (value < least || value > most) return std::nullopt;
    return value;
}

// A "file:" address with a relative path, which lies under the program folder.
bool IsRelativeFileAddress(const QUrl& url) {
    return url.scheme().compare(u"file", Qt::CaseInsensitive) == 0 && url.host().isEmpty() && !url.path().isEmpty() &&
           !url.path().startsWith(u'/');
}

// A relative "file:" address that climbs out of the program folder by a "..", which the
// program folder's own addresses never need.
bool LeavesProgramFolder(const QString& address) {
    const QUrl url(address);
    if (!IsRelativeFileAddress(url)) return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Decoding comes before splitting, so "file:a/%2e%2e/b" is caught as well. Only a whole ".."
    // segment counts: a name such as "a..b" passes.
    return url.path(QUrl::FullyDecoded).split(separators).contains(QStringLiteral(".."));
}

}  // namespace

QString SettingsFilePath() { return ProgramPath(u"데이타/운세화일/settings.ini"); }

ReadResult<AppSettings> ReadSettingsFile() {
    const ReadResult<QByteArray> bytes = ReadFileBytes(SettingsFilePath(), kMaxSettingsBytes);
    if (!bytes) return bytes.error();
    return ParseSettings(*bytes);
}

AppSettings LoadSettings() { return ReadSettingsFile().value_or(AppSettings()); }

Message UnreadableSettingsWarning(const ReadError& error) {
    return {QStringLiteral("프로그램 설정 파일(settings.ini)을 읽을 수 없어 기본 설정을 씁니다.\n") + error.Describe(),
            QStringLiteral("[경고] 설정 파일 에러")};
}

// Unknown keys and rejected values are skipped without an error. When a key is repeated, its last
// accepted value wins.
AppSettings ParseSettings(const QByteArray& bytes) {
    AppSettings s;
    const QString text = QString::fromUtf8(bytes);
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // The first "=" splits the line, so "k=a=b" gives the value "a=b". A line with no "=" (-1)
        // or no key before it (0) is skipped.
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == u"promo_base_address") {
            if (!LeavesProgramFolder(value)) s.promoBaseAddress = value;
        } else if (key == u"maker_site_address") {
            s.makerSiteAddress = value;
        } else if (key == u"default_portal_address") {
            s.defaultPortalAddress = value;
        } else if (key == u"support_mail_address") {
            if (IsPlainMailAddress(value)) s.supportMailAddress = value;
        } else if (key == u"download_timeout_ms") {
            if (const auto ms = PlainInteger(value, kMinDownloadTimeoutMs, kMaxDownloadTimeoutMs))
                s.downloadTimeoutMs = int(*ms);
        } else if (key == u"download_max_bytes") {
            if (const auto most = PlainInteger(value, kMinDownloadMaxBytes, kMaxDownloadMaxBytes))
                s.downloadMaxBytes = *most;
        }
    }
    return s;
}

bool IsPlainMailAddress(const QString& address) {
    static const QRegularExpression plain(QStringLiteral(
        R"(^[A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    return address.size() <= 254 && plain.match(address).hasMatch();
}

QUrl ProgramAddress(const QString& address) {
    const QUrl url(address);
    if (IsRelativeFileAddress(url)) return QUrl::fromLocalFile(ProgramPath(url.path()));
    return url;
}

}  // namespace gaon
