// Writes the sample data folder into the folder given on the command line (the folder of the
// built program). Deterministic: the same generator writes the same files.
#include "sample_data.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: gaon_make_sample_data <program folder>\n";
        return 2;
    }
    SampleData data(args[1]);
    RunSampleWriters(data);
    if (!data.ok()) return 1;
    QTextStream(stdout) << "sample data: " << data.files() << " files in " << data.Root() << '\n';
    return 0;
}
