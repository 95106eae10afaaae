#pragma once
// Shared test fixtures: a private copy of the sample data folder, and recorders that stand in
// for message boxes, links, the print preview and the end of the program.
#include "platform/seams.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace gaontest {

// Copies the generated sample data folder into a new temporary folder and makes it the
// program folder. The copy is removed when the object goes.
class SampleFolder {
public:
    SampleFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const;
    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// Replaces every seam with a recorder while it lives.
class Seams {
public:
    Seams();
    ~Seams();
    void clear();

    QList<gaon::MessageShown> messages;
    QList<QUrl> opened;
    int printPreviews = 0;
    int exits = 0;
    // The print preview paints its pages once into this PDF file.
    QString previewPdf;
    bool openResult = true;
    // Each printed document as a white page of the printable area at kPrintDpi; with any
    // other printResult nothing is painted and that result is answered.
    static constexpr int kPrintDpi = 100;
    QList<QImage> printedPages;
    QStringList printedDocuments;
    gaon::PrintResult printResult = gaon::PrintResult::Printed;

private:
    QTemporaryDir pdfDir_;
};

QString ReadAll(const QString& path);
QByteArray ReadBytes(const QString& path);

}  // namespace gaontest
