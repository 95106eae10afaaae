/*
 * Answers file lookups straight from the disk and keeps nothing between calls.
 */
#include "mod_file.h"

#include <QDir>
#include <QFileInfo>

namespace gaon::frame {

namespace Mod_File {

bool FileExists(const QString& fullPath) {
    if (fullPath.isEmpty()) return false;
    const QString path = QDir::fromNativeSeparators(fullPath);
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Only the last part of the path is tested, so a wildcard in a folder name starts no pattern
    // lookup.
    if (name.contains(u'*') || name.contains(u'?')) {
        const QDir dir = info.dir();
        return !dir.entryList({name}, QDir::Files | QDir::NoDotAndDotDot).isEmpty();
    }
    return info.isFile() && !info.isHidden();
}

void EmptyProcedure() {}

}  // namespace Mod_File

}  // namespace gaon::frame
