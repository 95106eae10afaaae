#pragma once
// The installation's promotion settings and the addresses of its two promotion pictures.
#include "platform/message.h"
#include "platform/result.h"
#include "platform/settings.h"

#include <QString>
#include <QUrl>

namespace gaon::shell {

namespace promotion {

// "\데이타\운세화일\user_img.txt": member number, salesperson number, the member's web site.
QString PromoSettingsFile();

struct PromoValues {
    QString memberCode;
    QString salespersonCode;
    QString siteAddress;
};

// Limits of the settings file: a code names a picture file, so it stays well within a file
// name; a line (the site address) stays well within a web address.
inline constexpr int kMaxPromoCodeLength = 64;
inline constexpr qint64 kMaxPromoLineBytes = 4096;

// Lines 1 to 3 of the settings file, taken exactly as they stand; a line the file lacks is
// empty. Only the first twelve lines are read, by the platform's rule. A file that cannot be
// read, a line longer than kMaxPromoLineBytes or a code longer than kMaxPromoCodeLength
// characters gives the reason.
gaon::Result<PromoValues> ReadPromoValues(const QString& path);

// What the start-up says when the settings file is there but cannot be taken; it goes on
// with the default values.
gaon::Message UnreadablePromoSettingsWarning(const QString& why);

// The values used when the settings file does not exist.
PromoValues DefaultPromoValues(const gaon::AppSettings& settings);

// "a" + member + ".jpg" and "kkk-" + salesperson + ".jpg".
QString TopPictureName(const QString& memberCode);
QString BottomPictureName(const QString& salespersonCode);

// A picture file name built from a code may be fetched, written and loaded only when it
// cannot leave its folder: no "/", "\" nor control characters, and not "." or "..". The
// download and the picture load both ask this of the name.
bool IsSafePictureName(const QString& fileName);

// base + "/aaa/" (or "/bbb/") + file name; a blank in the name is kept, percent-encoded.
QUrl PictureAddress(const QString& base, const QString& folder, const QString& fileName);

// The web address to open for an address from a settings file: http and https addresses,
// and a bare host name ("www.example.com", as a browser's address bar takes it); anything
// else (another scheme, blanks, an empty text) gives an invalid address.
QUrl WebAddress(const QString& address);

}  // namespace promotion

}  // namespace gaon::shell
