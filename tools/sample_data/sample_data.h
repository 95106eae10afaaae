#pragma once
// The sample data folder: everything the program reads beside itself (pages, pictures, text
// files, databases), generated so that the program runs out of the box and tests have a
// known folder to copy. Every page states its folder, code word and index in large type.
#include <QImage>
#include <QString>
#include <QStringList>

class SampleData {
public:
    explicit SampleData(const QString& root) : root_(root) {}

    QString Root() const { return root_; }
    QString Path(const QString& relative) const;
    void Folder(const QString& relative);
    // A text file in code page 949, CR LF after every line.
    void Text(const QString& relative, const QStringList& lines);
    // A page in code page 949 without a charset declaration, as the maker's pages are.
    void Html(const QString& relative, const QString& html);
    void Jpeg(const QString& relative, const QImage& image);
    void Gif(const QString& relative, const QImage& image);
    void Bytes(const QString& relative, const QByteArray& bytes);
    bool Exists(const QString& relative) const;

    bool ok() const { return ok_; }
    int files() const { return files_; }
    // Records a failure: the generator then ends with an error and the build stops.
    void Fail(const QString& what);

private:
    QString root_;
    bool ok_ = true;
    int files_ = 0;
};

// A result page: heading, then the folder, code word and index in large type.
QString ReadingPageHtml(const QString& heading, const QString& folder, const QString& code, int index);

// A page known by its own name rather than an index (tarot pages, for one): heading, folder
// and page name in large type, then sections of text, in the same style.
struct PageSection {
    QString title;
    QStringList lines;
};
QString NamedPageHtml(const QString& heading, const QString& folder, const QString& pageName,
                      const QList<PageSection>& sections);

// A picture of the shared style with a title (header pictures, banners).
QImage TitlePicture(const QSize& size, const QString& title, const QString& subtitle, const QColor& color);

// One writer per area of the program, run in the order of their numbers.
using SampleWriter = void (*)(SampleData&);
struct SampleWriterRegistration {
    SampleWriterRegistration(int order, const char* name, SampleWriter writer);
};
void RunSampleWriters(SampleData& data);

#define SAMPLE_DATA_WRITER(order, name)                                              \
    static void name(SampleData& data);                                              \
    static const SampleWriterRegistration name##_registration(order, #name, &name); \
    static void name(SampleData& data)
