#include "joined_pages.h"

#include "readings/pair_scores.h"
#include "readings/result_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gaon::readings {
namespace {

// A temporary page is rebuilt at every reading: the old one is removed and the new one
// written as a new file. Replacing a file in place (truncating it, or renaming another over
// it) makes the file system flush it to the disk, which would cost the click more than all
// the rest. A write that fails removes what it wrote, so no part of a page is left behind.
bool WriteNewPage(const QString& path, const QByteArray& bytes) {
    if (QFileInfo::exists(path) && !QFile::remove(path)) return false;
    QFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size();
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok) QFile::remove(path);
    return ok;
}

}  // namespace

const QList<JoinedPageSet>& JoinedPageSets() {
    static const QList<JoinedPageSet> sets{
        {QStringLiteral("커플운세_궁합"), QStringLiteral("mwa"), QStringLiteral("mwb"), QStringLiteral("mwc")},
        {QStringLiteral("커플운세_love궁합"), QStringLiteral("lovekha"), QStringLiteral("lovekhb"),
         QStringLiteral("lovekhc")},
    };
    return sets;
}

const JoinedPageSet* JoinedPageSetFor(const QString& title) {
    for (const JoinedPageSet& set : JoinedPageSets())
        if (set.title == title) return &set;
    return nullptr;
}

JoinedPlan PlanJoinedPages(const JoinedPageSet& set, const QString& folder, qint64 firstScore, qint64 partnerScore,
                           qint64 pageCount) {
    JoinedPlan plan;
    plan.sources = {BuildResultPaths(folder, PairResultIndex(firstScore, pageCount), set.a),
                    BuildResultPaths(folder, PairResultIndex(partnerScore, pageCount), set.b),
                    BuildResultPaths(folder, PairResultIndex(firstScore + partnerScore, pageCount), set.c)};
    plan.temp1 = folder + QStringLiteral("/temp1.htm");
    plan.temp2 = folder + QStringLiteral("/temp2.htm");
    plan.temp3 = folder + QStringLiteral("/temp3.htm");
    return plan;
}

std::optional<Message> WriteJoinedPages(const JoinedPlan& plan) {
    QList<QByteArray> parts;
    for (const QString& source : plan.sources) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) return MissingPartialPageError(source);
        QByteArray bytes = file.readAll();
        // A short read would join a cut page.
        if (bytes.size() != file.size()) return MissingPartialPageError(source);
        parts << std::move(bytes);
    }
    const QByteArray joined = parts.value(0) + parts.value(1) + parts.value(2);
    // temp1 last: when a copy fails, the page the viewer would show is not touched at all.
    const std::pair<QString, QByteArray> writes[] = {
        {plan.temp2, parts.value(1)}, {plan.temp3, parts.value(2)}, {plan.temp1, joined}};
    for (const auto& [path, bytes] : writes)
        if (!WriteNewPage(path, bytes)) return UnwritablePageError(path);
    return std::nullopt;
}

Message MissingPartialPageError(const QString& path) {
    return {QStringLiteral("결과 페이지를 읽을 수 없습니다.\n%1").arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Error")};
}

Message UnwritablePageError(const QString& path) {
    return {QStringLiteral("결과 페이지를 저장할 수 없습니다.\n%1").arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Error")};
}

}  // namespace gaon::readings
