// Name analysis's sample data: the surname and name Hanja tables made from the Unicode Han
// database, the four period folders of stroke-sum pages and the phonetic pages.
#include "han_database.h"
#include "sample_data.h"

namespace {

const struct {
    const char16_t* folder;
    const char16_t* title;
} kPeriods[] = {
    {u"기러기/초년운", u"초년 운세"},
    {u"기러기/중년운", u"중년 운세"},
    {u"기러기/장년운", u"장년 운세"},
    {u"기러기/말년운", u"말년 운세"},
};

// Letter -> element, as the phonetic page names spell them.
QString ElementOfLetter(QChar letter) {
    // Only A to E are passed in, so the default case stands for E.
    switch (letter.unicode()) {
    case u'A': return QStringLiteral("화");
    case u'B': return QStringLiteral("수");
    case u'C': return QStringLiteral("목");
    case u'D': return QStringLiteral("금");
    default: return QStringLiteral("토");
    }
}

}  // namespace

SAMPLE_DATA_WRITER(50, WriteNames) {
    QString error;
    const std::optional<HanDatabase> db = LoadHanDatabase(&error);
    // Without the database no page is written either, since this comes before all output.
    if (!db) {
        data.Fail(error);
        return;
    }
    // WriteNaming reads this table and the surname table back from disk to build the stroke
    // combinations, so both must be written before it runs.
    data.Text(QStringLiteral("데이타/운세화일/이름한문획수.txt"), NameHanjaTableLines(*db));
    data.Text(QStringLiteral("데이타/운세화일/성씨.txt"), SurnameTableLines(*db));

    // Each of the four folders gets 100 pages. The 0 in the file name is a fixed prefix, not
    // padding: sum 5 gives su05.htm and sum 42 gives su042.htm.
    for (const auto& period : kPeriods) {
        const QString folder = QString::fromUtf16(period.folder);
        const QString title = QString::fromUtf16(period.title);
        for (int sum = 0; sum < 100; ++sum)
            data.Html(
                folder + QStringLiteral("/su0%1.htm").arg(sum),
                ReadingPageHtml({title, QStringLiteral("이름 획수의 합 %1").arg(sum), folder, sum,
                                 QStringLiteral("성명학에서 획수의 합이 %1인 이름이 %2에 받는 기운을 풀이했습니다.")
                                     .arg(sum)
                                     .arg(title)}));
    }

    const QString letters = QStringLiteral("ABCDE");
    // Starts with one empty name, so that the first round has something to extend and yields the
    // five single letters.
    QStringList names{QString()};
    // Runs on across the lengths, from 0 for A to 154 for EEE, as there are 5 + 25 + 125 pages.
    int number = 0;
    for (int length = 1; length <= 3; ++length) {
        QStringList longer;
        for (const QString& name : names)
            for (QChar letter : letters) longer.append(name + letter);
        // Replaces the shorter names, whose pages are already written, so each round writes only
        // names of its own length.
        names = longer;
        for (const QString& name : names) {
            QStringList elements;
            for (QChar letter : name) elements.append(ElementOfLetter(letter));
            data.Html(QStringLiteral("Name_Case5/") + name + QStringLiteral(".htm"),
                      ReadingPageHtml({QStringLiteral("발음 오행"), elements.join(QStringLiteral(" · ")),
                                       QStringLiteral("Name_Case5"), number++,
                                       QStringLiteral("이름 소리의 오행이 %1 순서로 이어지는 이름의 풀이입니다.")
                                           .arg(elements.join(QStringLiteral(", ")))}));
        }
    }
}
