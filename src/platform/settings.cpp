#include "settings.h"

#include "numeric_value.h"
#include "paths.h"

#include <QFile>

namespace gaon {

QString SettingsFilePath() { return ProgramPath(u"데이타/운세화일/settings.ini"); }

AppSettings LoadSettings() {
    AppSettings s;
    QFile file(SettingsFilePath());
    if (!file.open(QIODevice::ReadOnly)) return s;
    const QString text = QString::fromUtf8(file.readAll());
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == u"promo_base_address") s.promoBaseAddress = value;
        else if (key == u"maker_site_address") s.makerSiteAddress = value;
        else if (key == u"default_portal_address") s.defaultPortalAddress = value;
        else if (key == u"support_mail_address") s.supportMailAddress = value;
        else if (key == u"download_timeout_ms") {
            const long long ms = NumericValue(value);
            if (ms > 0 && ms <= 600000) s.downloadTimeoutMs = int(ms);
        }
    }
    return s;
}

}  // namespace gaon
