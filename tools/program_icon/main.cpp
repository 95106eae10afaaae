// Writes the program's icon as PNG files for the desktop entry: <dir>/<size>/gaonbyeolbit.png.
#include "platform/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Qt removes the options it knows from argc and argv here, so the check below counts only the
    // program name and the folder.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gaon_make_program_icon <dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = dir + QStringLiteral("/%1x%1").arg(size);
        // mkpath also succeeds when the folder already exists. The first failure ends the run and
        // leaves the smaller sizes already written.
        if (!QDir().mkpath(folder) || !gaon::Art::ProgramIconImage(size).save(folder + QStringLiteral("/gaonbyeolbit.png"))) {
            std::fprintf(stderr, "cannot write the icon into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
