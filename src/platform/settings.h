#pragma once
// The installation's settings: the addresses the program talks to and the download limits.
// They live in one file of the data folder, "데이타/운세화일/settings.ini", as "key=value"
// lines (UTF-8, '#' starts a comment); a key the file lacks, or a value that is not a sound
// value for its key, keeps its default.
#include "file_read.h"
#include "message.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace gaon {

struct AppSettings {
    // Base address of the promotion picture server; "/aaa/<file>" and "/bbb/<file>" follow it.
    // A "file:" address with a relative path lies under the program folder (ProgramAddress);
    // one that would climb out of it by ".." is not taken.
    QString promoBaseAddress = QStringLiteral("http://promo.gaonbyeolbit.example");
    // The maker's web site, opened by the site link of the main menu.
    QString makerSiteAddress = QStringLiteral("http://www.gaonbyeolbit.example");
    // The site the top promotion picture opens when no promotion settings file exists.
    QString defaultPortalAddress = QStringLiteral("http://www.example.com");
    // The address of the mail links: a plain mail address only, since it becomes a link.
    QString supportMailAddress = QStringLiteral("help@gaonbyeolbit.example");
    // Time limit of one promotion picture download, in milliseconds; the start-up waits for
    // it, so only kMinDownloadTimeoutMs to kMaxDownloadTimeoutMs is taken.
    int downloadTimeoutMs = 5000;
    // The largest promotion picture accepted, in bytes; a longer answer is refused unread.
    qint64 downloadMaxBytes = 2 * 1024 * 1024;
};

inline constexpr int kMinDownloadTimeoutMs = 1000;
inline constexpr int kMaxDownloadTimeoutMs = 30000;
inline constexpr qint64 kMinDownloadMaxBytes = 1024;
inline constexpr qint64 kMaxDownloadMaxBytes = 16 * 1024 * 1024;

QString SettingsFilePath();

// Reads the settings file by the platform's rule, within 64 KB; a key the file lacks keeps
// its default. A missing file, or one that cannot be read, gives the reason.
ReadResult<AppSettings> ReadSettingsFile();

// The settings of the settings file, or the defaults above when it cannot be read.
AppSettings LoadSettings();

// What the start-up says of a settings file that is there but cannot be read.
Message UnreadableSettingsWarning(const ReadError& error);

// The settings of a settings file's bytes.
AppSettings ParseSettings(const QByteArray& bytes);

// True for a plain mail address (local part, "@", a dotted host name) that cannot carry
// anything else into a mail link.
bool IsPlainMailAddress(const QString& address);

// An address of the settings as a URL. A "file:" address with a relative path
// ("file:데이타/홍보서버") is taken under the program folder at the time of the call, so a
// copied or moved program folder keeps its local addresses.
QUrl ProgramAddress(const QString& address);

}  // namespace gaon
