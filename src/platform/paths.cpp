#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace gaon {
namespace {
QString& Override() {
    static QString folder;
    return folder;
}
}  // namespace

QString ProgramFolder() {
    if (!Override().isEmpty()) return Override();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetProgramFolder(const QString& folder) {
    QString clean = QDir::cleanPath(folder);
    while (clean.size() > 1 && clean.endsWith(u'/')) clean.chop(1);
    Override() = clean;
}

QString ProgramPath(QStringView relative) {
    QString rel = relative.toString();
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    QString base = ProgramFolder();
    if (rel.isEmpty()) return base;
    return base + u'/' + rel;
}

}  // namespace gaon
