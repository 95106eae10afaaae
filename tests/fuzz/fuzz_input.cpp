/*
 * Points the program folder at one temporary directory on the first call and reuses it afterwards,
 * so files of different names stand side by side.
 */
#include "fuzz_input.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace gaonfuzz {

QString InputFile(const QByteArray& bytes, const char* name) {
    static QTemporaryDir dir;
    static const bool made = [] {
        gaon::SetProgramFolder(dir.path());
        return QDir().mkpath(dir.filePath(QStringLiteral("데이타/운세화일")));
    }();
    Require(made);
    const QString path = dir.filePath(QStringLiteral("데이타/운세화일/") + QString::fromUtf8(name));
    QFile file(path);
    // Without truncation a shorter input would keep the tail of a longer earlier one.
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Require(file.write(bytes) == bytes.size());
    return path;
}

}  // namespace gaonfuzz
