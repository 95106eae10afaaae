// Name making's data: the stroke-combination table, generated from the surname stroke counts
// of the surname table and the given-name strokes of the name Hanja table, and the naming
// wizard's pictures.
#include "names/combination_table.h"
#include "names/name_tables.h"
#include "names/naming_rules.h"
#include "names/phonetic.h"
#include "names/stroke_combos.h"
#include "platform/artwork.h"
#include "platform/sqlite_db.h"
#include "platform/text_file.h"
#include "sample_data.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <algorithm>

namespace {

using gaon::names::StrokeCombination;

// The stroke counts of the surnames the surname table holds; every count from 1 to 30 when
// there is no surname table.
QList<int> SurnameStrokeCounts(SampleData& data) {
    QList<int> counts;
    const auto lines = gaon::TextFile::ReadLines(data.Path(QStringLiteral("데이타/운세화일/성씨.txt")));
    if (!lines) {
        for (int n = 1; n <= gaon::names::kMaxGivenStrokes; ++n) counts << n;
        return counts;
    }
    for (const QString& line : *lines) {
        const auto surname = gaon::names::ParseSurnameLine(line, QStringView(line).left(line.indexOf(u' ')));
        if (surname && !counts.contains(surname->strokes)) counts << surname->strokes;
    }
    std::sort(counts.begin(), counts.end());
    return counts;
}

// The stroke counts of the name Hanja table's lines under each initial consonant, as the
// wizard's candidate passes read the lines; nothing when there is no table.
std::optional<QHash<QString, QSet<int>>> OfferedStrokes(SampleData& data) {
    const auto lines = gaon::TextFile::ReadLines(data.Path(QStringLiteral("데이타/운세화일/이름한문획수.txt")));
    if (!lines) return std::nullopt;
    QHash<QString, QSet<int>> offered;
    for (const QString& line : *lines) {
        const std::optional<gaon::names::NameHanjaLine> parsed = gaon::names::ParseNameHanjaLine(line);
        if (!parsed) continue;
        if (const auto candidate = gaon::names::CandidateOfLine(line, parsed->strokes))
            offered[gaon::names::InitialConsonantOf(candidate->syllable)].insert(parsed->strokes);
    }
    return offered;
}

// A given syllable of the stroke count can be filled: some Hanja of that count begins with an
// initial of the syllable's element in the sound pattern.
bool CanFill(const QHash<QString, QSet<int>>& offered, const QString& strokes, QChar element) {
    for (QChar initial : gaon::names::ElementInitials(QString(element)))
        if (offered.value(QString(initial)).contains(strokes.toInt())) return true;
    return false;
}

// The good combinations of the surnames' counts that can make a name: a row whose first or
// second syllable has no candidate would end the wizard in an empty list.
QList<StrokeCombination> CombinationRows(SampleData& data) {
    QList<StrokeCombination> rows = gaon::names::GenerateCombinationRows(SurnameStrokeCounts(data));
    if (const auto offered = OfferedStrokes(data))
        rows.removeIf([&](const StrokeCombination& r) {
            return !CanFill(*offered, r[1], r[7][1]) || !CanFill(*offered, r[2], r[7][2]);
        });
    return rows;
}

bool WriteTable(const QString& path, const QList<StrokeCombination>& rows, QString& why) {
    auto opened =
        gaon::SqliteDb::Open(path, gaon::SqliteDb::OpenMode::ReadWriteCreate, gaon::names::kMaxCombinationTableBytes);
    if (!opened) {
        why = opened.error();
        return false;
    }
    auto& db = opened.value();
    const QString schema = QStringLiteral(
        "CREATE TABLE 작명변환표 (성씨획수 INTEGER NOT NULL, 첫째획수 INTEGER NOT NULL, 둘째획수 INTEGER NOT NULL, "
        "원격 INTEGER NOT NULL, 형격 INTEGER NOT NULL, 리격 INTEGER NOT NULL, 정격 INTEGER NOT NULL, "
        "음원오행 TEXT NOT NULL)");
    if (auto s = db.Exec(schema); !s) {
        why = s.error();
        return false;
    }
    if (auto s = db.Exec(QStringLiteral("BEGIN")); !s) {
        why = s.error();
        return false;
    }
    for (const StrokeCombination& row : rows) {
        auto insert = db.Prepare(QStringLiteral("INSERT INTO 작명변환표 VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        if (!insert) {
            why = insert.error();
            return false;
        }
        if (auto s = insert.value().Bind(QStringList(row.begin(), row.end())); !s) {
            why = s.error();
            return false;
        }
        if (auto s = insert.value().Run(); !s) {
            why = s.error();
            return false;
        }
    }
    if (auto s = db.Exec(QStringLiteral("COMMIT")); !s) {
        why = s.error();
        return false;
    }
    return true;
}

void WriteCombinationTable(SampleData& data) {
    const QString relative = QStringLiteral("데이타/운세화일/작명변환표.mdb");
    const QString building = data.Path(relative) + QStringLiteral(".building");
    QFile::remove(building);
    QString why;
    if (!WriteTable(building, CombinationRows(data), why)) {
        QFile::remove(building);
        data.Fail(QStringLiteral("cannot write %1: %2").arg(data.Path(relative), why));
        return;
    }
    // The table is only read, so it is written afresh; Bytes keeps an unchanged file as it is.
    QFile file(building);
    if (!file.open(QIODevice::ReadOnly)) {
        data.Fail(QStringLiteral("cannot read ") + building);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(building);
    data.Bytes(relative, bytes);
}

// The wizard's pictures: a logo band over the list, a small sub-logo for each step.
QImage WizardPicture(const QSize& size, const QString& title, const QString& subtitle, gaon::Art::Motif motif) {
    using namespace gaon::Art;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Color::Paper);
    QPainter painter(&image);
    PaintKeepingTextClear(painter, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        if (size.height() < 40) {
            Card(p, QRectF(1, 1, size.width() - 2, size.height() - 2), Color::Names, 6);
            FitText(p, QRectF(8, 0, size.width() - 16, size.height()), title, PixelFont(15, true), Qt::white);
            return;
        }
        const QRectF card(3, 3, size.width() - 6, size.height() - 6);
        Card(p, card, Color::Names, 10);
        Stars(p, card.adjusted(8, 8, -8, -8), 14, 5, QColor(255, 246, 214));
        DrawMotif(p, QPointF(card.right() - 48, card.center().y()), 54, motif, Color::PaleGold);
        FitText(p, QRectF(card.left() + 20, card.top() + 10, card.width() - 110, card.height() * 0.5), title,
                PixelFont(30, true, Face::Myeongjo), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        FitText(p, QRectF(card.left() + 22, card.top() + card.height() * 0.58, card.width() - 110, card.height() * 0.3),
                subtitle, PixelFont(15), Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
    });
    return image;
}

}  // namespace

SAMPLE_DATA_WRITER(60, WriteNaming) {
    WriteCombinationTable(data);
    using gaon::Art::Motif;
    data.Jpeg(QStringLiteral("타로카드/images/작명로고1.jpg"),
              WizardPicture(QSize(633, 97), QStringLiteral("좋은 이름 짓기"),
                            QStringLiteral("획수와 음원오행에 맞는 한자를 골라 드립니다"), Motif::Brush));
    data.Jpeg(QStringLiteral("타로카드/images/작명_서브로고.jpg"),
              WizardPicture(QSize(177, 25), QStringLiteral("한자 이름 고르기"), {}, Motif::Brush));
    data.Jpeg(QStringLiteral("타로카드/images/음원오행운세.jpg"),
              WizardPicture(QSize(177, 25), QStringLiteral("음원오행 고르기"), {}, Motif::Taeguk));
}
