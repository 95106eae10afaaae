// The two name tables of name analysis and name making, made from public data that Debian
// packages: the Unicode Han database (unicode-data) gives the Hanja approved for Korean
// personal names (the education Hanja and the name Hanja), their Korean readings and their
// radical-stroke data; libhangul-data's Hanja dictionary gives the meanings and the order in
// which a syllable's Hanja are commonly used.
//
// Strokes are counted the way name analysis counts them (원획, han_strokes.h): as the KangXi
// dictionary writes the character, with reduced radicals in their full form, from the
// radical-stroke indexes kRSKangXi and kRSUnicode and the total kTotalStrokes. The files are
// code page 949, so a Hanja the code page cannot hold is left out.
#include "han_database.h"

#include "platform/cp949.h"
#include "sample_data.h"

#include <bzlib.h>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

const QString kUnicodeFolder = QStringLiteral("/usr/share/unicode/");
const QString kHanjaDictionary = QStringLiteral("/usr/share/libhangul/hanja/hanja.txt");

// The bytes of a .bz2 file, or nothing.
std::optional<QByteArray> ReadBzip2(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray packed = file.readAll();
    QByteArray out;
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return std::nullopt;
    stream.next_in = const_cast<char*>(packed.constData());
    stream.avail_in = static_cast<unsigned>(packed.size());
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    int rc = BZ_OK;
    while (rc == BZ_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<unsigned>(chunk.size());
        rc = BZ2_bzDecompress(&stream);
        out.append(chunk.constData(), chunk.size() - stream.avail_out);
        // A concatenated stream starts again after each end.
        if (rc == BZ_STREAM_END && stream.avail_in > 0) {
            BZ2_bzDecompressEnd(&stream);
            char* next = stream.next_in;
            const unsigned left = stream.avail_in;
            stream = bz_stream{};
            if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return std::nullopt;
            stream.next_in = next;
            stream.avail_in = left;
            rc = BZ_OK;
        }
    }
    BZ2_bzDecompressEnd(&stream);
    if (rc != BZ_STREAM_END) return std::nullopt;
    return out;
}

// Calls `visit` with every line of the bytes (without its LF).
template <class Visit>
void ForEachLine(const QByteArray& bytes, Visit visit) {
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        visit(QByteArrayView(bytes.constData() + start, end - start));
        start = end + 1;
    }
}

// Reads the wanted fields of a Unihan file ("U+91D1<TAB>kTotalStrokes<TAB>8") into the table.
bool ReadUnihan(const QString& file, const QSet<QByteArray>& fields, QHash<char32_t, HanEntry>& table) {
    std::optional<QByteArray> bytes = ReadBzip2(kUnicodeFolder + file + QStringLiteral(".bz2"));
    if (!bytes) {
        QFile plain(kUnicodeFolder + file);
        if (!plain.open(QIODevice::ReadOnly)) return false;
        bytes = plain.readAll();
    }
    ForEachLine(*bytes, [&](QByteArrayView line) {
        if (!line.startsWith("U+")) return;
        const qsizetype tab1 = line.indexOf('\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : QByteArrayView(line.sliced(tab1 + 1)).indexOf('\t');
        if (tab2 < 0) return;
        const QByteArray field = line.sliced(tab1 + 1, tab2).toByteArray();
        if (!fields.contains(field)) return;
        bool ok = false;
        const char32_t code = line.sliced(2, tab1 - 2).toByteArray().toUInt(&ok, 16);
        if (!ok) return;
        const QString value = QString::fromUtf8(line.sliced(tab1 + 1 + tab2 + 1)).trimmed();
        HanEntry& e = table[code];
        if (field == "kTotalStrokes") {
            // Two values: the first for simplified, the second for traditional use; Korean
            // writing follows the traditional forms.
            e.totalStrokes = value.split(u' ').last().toInt();
        } else if (field == "kRSKangXi") {
            e.kangXi.append(ParseRadicalFilings(value));
        } else if (field == "kRSUnicode") {
            e.unicode.append(ParseRadicalFilings(value));
        } else if (field == "kHangul") {
            for (const QString& item : value.split(u' ', Qt::SkipEmptyParts))
                e.readings.append(item.section(u':', 0, 0));
        } else if (field == "kKoreanEducationHanja") {
            e.education = true;
        } else if (field == "kKoreanName") {
            e.name = true;
        }
    });
    return true;
}

}  // namespace

int NameStrokes(const HanEntry& e, char32_t code) { return OriginalStrokes(code, e.totalStrokes, e.kangXi, e.unicode); }

std::optional<HanDatabase> LoadHanDatabase(QString* error) {
    HanDatabase db;
    // The stroke fields are taken from both files that have held them over the versions.
    const QSet<QByteArray> strokes{"kTotalStrokes", "kRSUnicode", "kRSKangXi"};
    const QSet<QByteArray> readings{"kHangul"};
    const QSet<QByteArray> korean{"kKoreanEducationHanja", "kKoreanName"};
    if (!ReadUnihan(QStringLiteral("Unihan_IRGSources.txt"), strokes, db.entries) ||
        !ReadUnihan(QStringLiteral("Unihan_RadicalStrokeCounts.txt"), strokes, db.entries) ||
        !ReadUnihan(QStringLiteral("Unihan_Readings.txt"), readings, db.entries) ||
        !ReadUnihan(QStringLiteral("Unihan_OtherMappings.txt"), korean, db.entries)) {
        *error = QStringLiteral("the Unicode Han database is missing from %1 (install unicode-data: scripts/setup.sh)")
                     .arg(kUnicodeFolder);
        return std::nullopt;
    }

    QFile dictionary(kHanjaDictionary);
    if (!dictionary.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 is missing (install libhangul-data: scripts/setup.sh)").arg(kHanjaDictionary);
        return std::nullopt;
    }
    // "reading:Hanja:meaning, meaning" lines; a syllable's single Hanja come in order of use.
    ForEachLine(dictionary.readAll(), [&db](QByteArrayView raw) {
        if (raw.startsWith('#')) return;
        const QString line = QString::fromUtf8(raw);
        const QStringList parts = line.split(u':');
        if (parts.size() < 3 || parts[0].size() != 1) return;
        const QList<uint> hanja = parts[1].toUcs4();
        if (hanja.size() != 1) return;
        const QString key = parts[0] + parts[1];
        if (db.dictionary.contains(key)) return;
        DictionaryEntry entry;
        entry.order = int(db.dictionary.size());
        entry.meanings = parts.mid(2).join(u':').split(u',', Qt::SkipEmptyParts);
        for (QString& m : entry.meanings) m = m.trimmed();
        db.dictionary.insert(key, entry);
        db.entriesOf[hanja[0]].append(key);
    });
    return db;
}

namespace {

bool IsHangulOnly(const QString& text) {
    for (QChar c : text)
        if (c != u' ' && (c.unicode() < 0xAC00 || c.unicode() > 0xD7A3)) return false;
    return !text.trimmed().isEmpty();
}

// A meaning with its note in parentheses taken out: "살(구입할) 구" reads "살 구".
QString WithoutNotes(QString meaning) {
    static const QRegularExpression note(QStringLiteral("\\([^()]*\\)"));
    return meaning.replace(note, QStringLiteral(" ")).simplified();
}

// The first plain meaning of a dictionary entry, unless it is too long for a slot and a
// shorter one follows; empty when the entry has none. With `notesOut` a meaning counts as
// plain once its notes are taken out.
QString PlainMeaning(const DictionaryEntry& entry, bool notesOut) {
    QString chosen;
    for (const QString& meaning : entry.meanings) {
        const QString m = notesOut ? WithoutNotes(meaning) : meaning;
        if (!IsHangulOnly(m)) continue;
        if (chosen.isEmpty() || (chosen.size() > 6 && m.size() < chosen.size())) chosen = m;
        if (chosen.size() <= 6) break;
    }
    return chosen;
}

// The meaning of a Hanja under a reading: the dictionary's plain meaning, its sound written
// as this reading ("오얏 리" under 이 reads "오얏 이"). Where the entry of this reading has
// none (宿 under 수 is listed without a meaning), the first other reading that has one lends
// it ("잘 숙" becomes "잘 수"), and where no reading has a plain one, the first meaning with
// its note taken out serves: no slot of a picker stands without a meaning. Parentheses would
// end the field in the table, so they never reach it.
QString MeaningOf(const HanDatabase& db, const QString& reading, char32_t code) {
    const QString hanja = QString::fromUcs4(&code, 1);
    QStringList keys{reading + hanja};
    for (const QString& key : db.entriesOf.value(code))
        if (key != keys.first()) keys.append(key);
    for (const bool notesOut : {false, true}) {
        for (const QString& key : keys) {
            const auto it = db.dictionary.constFind(key);
            if (it == db.dictionary.constEnd()) continue;
            const QString chosen = PlainMeaning(*it, notesOut);
            if (chosen.isEmpty()) continue;
            QStringList words = chosen.split(u' ', Qt::SkipEmptyParts);
            if (words.size() >= 2 && words.last().size() == 1)
                words.last() = reading;
            else if (key != keys.first())
                words.append(reading);  // a lent meaning without its sound ("영악할") gains this one
            return words.join(u' ');
        }
    }
    return QString();
}

}  // namespace

QStringList NameHanjaTableLines(const HanDatabase& db) {
    struct Row {
        QString reading;
        char32_t code;
        bool education;
        int order;
    };
    QList<Row> rows;
    for (auto it = db.entries.begin(); it != db.entries.end(); ++it) {
        const HanEntry& e = it.value();
        if (!e.education && !e.name) continue;
        const QString hanja = QString::fromUcs4(&it.key(), 1);
        if (!gaon::Cp949::CanEncode(hanja)) continue;
        QSet<QString> seen;
        for (const QString& reading : e.readings) {
            if (reading.size() != 1 || seen.contains(reading)) continue;
            seen.insert(reading);
            const auto d = db.dictionary.find(reading + hanja);
            rows.append({reading, it.key(), e.education, d == db.dictionary.end() ? INT_MAX : d->order});
        }
    }
    // Syllables in Hangul order; within one, the education Hanja first, then in the order of
    // common use, so the Hanja most given in names fill a picker's first slots.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.reading != b.reading) return a.reading < b.reading;
        if (a.education != b.education) return a.education;
        if (a.order != b.order) return a.order < b.order;
        return a.code < b.code;
    });
    QStringList lines;
    for (const Row& r : rows) {
        const HanEntry& e = db.entries[r.code];
        QString meaning = MeaningOf(db, r.reading, r.code);
        if (!gaon::Cp949::CanEncode(meaning)) meaning.clear();
        // The second number is the count as the dictionary writes the character.
        lines.append(QStringLiteral("%1 %2(%3) %4 %5")
                         .arg(r.reading, QString::fromUcs4(&r.code, 1), meaning)
                         .arg(NameStrokes(e, r.code))
                         .arg(e.totalStrokes));
    }
    return lines;
}

namespace {

// The common Korean surnames, most frequent first; one entry per Hanja form.
const char16_t* const kSurnames[][2] = {
    {u"김", u"金"},     {u"이", u"李"},     {u"박", u"朴"},     {u"최", u"崔"},     {u"정", u"鄭"},
    {u"강", u"姜"},     {u"조", u"趙"},     {u"윤", u"尹"},     {u"장", u"張"},     {u"임", u"林"},
    {u"한", u"韓"},     {u"오", u"吳"},     {u"서", u"徐"},     {u"신", u"申"},     {u"권", u"權"},
    {u"황", u"黃"},     {u"안", u"安"},     {u"송", u"宋"},     {u"전", u"全"},     {u"홍", u"洪"},
    {u"유", u"柳"},     {u"고", u"高"},     {u"문", u"文"},     {u"양", u"梁"},     {u"손", u"孫"},
    {u"배", u"裵"},     {u"조", u"曺"},     {u"백", u"白"},     {u"허", u"許"},     {u"유", u"劉"},
    {u"남", u"南"},     {u"심", u"沈"},     {u"노", u"盧"},     {u"정", u"丁"},     {u"하", u"河"},
    {u"곽", u"郭"},     {u"성", u"成"},     {u"차", u"車"},     {u"주", u"朱"},     {u"우", u"禹"},
    {u"구", u"具"},     {u"신", u"辛"},     {u"임", u"任"},     {u"전", u"田"},     {u"민", u"閔"},
    {u"유", u"兪"},     {u"류", u"柳"},     {u"나", u"羅"},     {u"진", u"陳"},     {u"지", u"池"},
    {u"엄", u"嚴"},     {u"채", u"蔡"},     {u"원", u"元"},     {u"천", u"千"},     {u"방", u"方"},
    {u"공", u"孔"},     {u"강", u"康"},     {u"현", u"玄"},     {u"함", u"咸"},     {u"변", u"卞"},
    {u"염", u"廉"},     {u"양", u"楊"},     {u"변", u"邊"},     {u"여", u"呂"},     {u"추", u"秋"},
    {u"노", u"魯"},     {u"도", u"都"},     {u"소", u"蘇"},     {u"신", u"愼"},     {u"석", u"石"},
    {u"선", u"宣"},     {u"설", u"薛"},     {u"마", u"馬"},     {u"길", u"吉"},     {u"주", u"周"},
    {u"연", u"延"},     {u"방", u"房"},     {u"위", u"魏"},     {u"표", u"表"},     {u"명", u"明"},
    {u"기", u"奇"},     {u"반", u"潘"},     {u"라", u"羅"},     {u"왕", u"王"},     {u"금", u"琴"},
    {u"옥", u"玉"},     {u"육", u"陸"},     {u"인", u"印"},     {u"맹", u"孟"},     {u"제", u"諸"},
    {u"모", u"牟"},     {u"장", u"蔣"},     {u"남궁", u"南宮"}, {u"탁", u"卓"},     {u"국", u"鞠"},
    {u"여", u"余"},     {u"진", u"秦"},     {u"어", u"魚"},     {u"은", u"殷"},     {u"편", u"片"},
    {u"구", u"丘"},     {u"용", u"龍"},     {u"유", u"庾"},     {u"예", u"芮"},     {u"경", u"景"},
    {u"봉", u"奉"},     {u"정", u"程"},     {u"석", u"昔"},     {u"사", u"史"},     {u"부", u"夫"},
    {u"황보", u"皇甫"}, {u"가", u"賈"},     {u"복", u"卜"},     {u"태", u"太"},     {u"목", u"睦"},
    {u"진", u"晋"},     {u"형", u"邢"},     {u"계", u"桂"},     {u"피", u"皮"},     {u"두", u"杜"},
    {u"감", u"甘"},     {u"음", u"陰"},     {u"동", u"董"},     {u"온", u"溫"},     {u"호", u"扈"},
    {u"경", u"慶"},     {u"제갈", u"諸葛"}, {u"선우", u"鮮于"}, {u"사공", u"司空"}, {u"독고", u"獨孤"},
    {u"서문", u"西門"}, {u"동방", u"東方"}, {u"강전", u"岡田"}, {u"곡산", u"谷山"}, {u"도강", u"都江"},
    {u"소봉", u"小峰"}, {u"장곡", u"長谷"},
};

}  // namespace

QStringList SurnameTableLines(const HanDatabase& db) {
    // Grouped by surname in the order of its most frequent form, each form in its own rank.
    QList<QString> order;
    QHash<QString, QList<int>> forms;
    for (int i = 0; i < int(std::size(kSurnames)); ++i) {
        const QString hangul = QString::fromUtf16(kSurnames[i][0]);
        if (!forms.contains(hangul)) order.append(hangul);
        forms[hangul].append(i);
    }
    QStringList lines;
    for (const QString& hangul : order)
        for (int i : forms[hangul]) {
            const QString hanja = QString::fromUtf16(kSurnames[i][1]);
            if (!gaon::Cp949::CanEncode(hanja)) continue;
            int strokes = 0;
            for (char32_t code : hanja.toUcs4()) strokes += NameStrokes(db.entries.value(code), code);
            // The second number is the surname's rank by the number of its bearers.
            lines.append(QStringLiteral("%1 %2 %3 %4").arg(hangul, hanja).arg(strokes).arg(i + 1));
        }
    return lines;
}
