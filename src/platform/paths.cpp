/*
 * Builds paths from one program folder and decides whether an existing file lies inside it. The
 * checks compare canonical paths, so links and ".." are resolved before any comparison.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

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

// An empty folder removes the override, and ProgramFolder goes back to the executable's own
// folder.
void SetProgramFolder(const QString& folder) {
    QString clean = QDir::cleanPath(folder);
    while (clean.size() > 1 && clean.endsWith(u'/')) clean.chop(1);
    Override() = clean;
}

// Only joins text, so the result need not exist.
QString ProgramPath(QStringView relative) {
    QString rel = relative.toString();
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    QString base = ProgramFolder();
    if (rel.isEmpty()) return base;
    return base + u'/' + rel;
}

QString RealPathInProgramFolder(const QString& path) {
    const QString root = QFileInfo(ProgramFolder()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || file.isEmpty()) return QString();
    // The added slash keeps a sibling out: with the root "/app", "/app2/x.htm" does not match.
    if (file == root || file.startsWith(root + u'/')) return file;
    return QString();
}

namespace {

// The kinds of file pages are made of: the pages themselves (the joined pages the couple
// readings write included) and the pictures, style sheets and scripts they show.
bool IsPageFile(const QString& path) {
    // Compared with what follows the last dot, so "a.htm.txt" is no page file.
    static const QStringList kinds{QStringLiteral("htm"),  QStringLiteral("html"), QStringLiteral("css"),
                                   QStringLiteral("js"),   QStringLiteral("gif"),  QStringLiteral("jpg"),
                                   QStringLiteral("jpeg"), QStringLiteral("png"),  QStringLiteral("bmp")};
    return kinds.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

}  // namespace

QString PageFileOfProgramFolder(const QString& path) {
    const QString file = RealPathInProgramFolder(path);
    // Both names must pass: the one asked for and the one the links lead to.
    if (file.isEmpty() || !IsPageFile(path) || !IsPageFile(file)) return QString();
    const QString working = QFileInfo(ProgramPath(u"데이타/운세화일")).canonicalFilePath();
    // When the working folder does not exist its canonical path is empty, and there is nothing to
    // exclude.
    if (!working.isEmpty() && file.startsWith(working + u'/')) return QString();
    return file;
}

}  // namespace gaon
