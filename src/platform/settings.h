#pragma once
// The installation's settings: the addresses the program talks to and the download time
// limit. They live in one file of the data folder, "데이타/운세화일/settings.ini", as
// "key=value" lines (UTF-8, '#' starts a comment); a key the file lacks keeps its default.
#include <QString>

namespace gaon {

struct AppSettings {
    // Base address of the promotion picture server; "/aaa/<file>" and "/bbb/<file>" follow it.
    QString promoBaseAddress = QStringLiteral("http://promo.gaonbyeolbit.example");
    // The maker's web site, opened by the site link of the main menu.
    QString makerSiteAddress = QStringLiteral("http://www.gaonbyeolbit.example");
    // The site the top promotion picture opens when no promotion settings file exists.
    QString defaultPortalAddress = QStringLiteral("http://www.example.com");
    // The address of the mail links.
    QString supportMailAddress = QStringLiteral("help@gaonbyeolbit.example");
    // Time limit of one promotion picture download, in milliseconds.
    int downloadTimeoutMs = 5000;
};

QString SettingsFilePath();

// Reads the settings file; a missing file or key gives the defaults above.
AppSettings LoadSettings();

}  // namespace gaon
