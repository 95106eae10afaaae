#include "joined_pages.h"

#include "readings/pair_scores.h"
#include "readings/result_pages.h"

#include "platform/file_read.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace gaon::readings {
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
        // The joined page is served to the view as a page of its own, so each part is held to
        // the rule of what pages are made of: a part that is a link to the user file, or
        // another name of it, would show that file to pages.
        if (QFileInfo::exists(source) && PageFileOfProgramFolder(source).isEmpty())
            return UnreadablePartialPageError(
                ReadError{ReadFault::Unreadable, source, 0, QStringLiteral("프로그램 폴더의 페이지 파일이 아닙니다")});
        ReadResult<QByteArray> bytes = ReadFileBytes(source, kMaxJoinedPartBytes, FileNames::OneOnly);
        if (bytes.missing()) return MissingPartialPageError(source);
        if (!bytes) return UnreadablePartialPageError(bytes.error());
        parts << std::move(bytes).value();
    }
    const QByteArray joined = parts.value(0) + parts.value(1) + parts.value(2);
    // temp1 last: when a copy fails, the page the viewer would show is not touched at all.
    // Each page is rebuilt at every reading, so none waits for the disk; each replaces the
    // old one only once it is whole, so a full disk leaves the old page as it was.
    const std::pair<QString, QByteArray> writes[] = {
        {plan.temp2, parts.value(1)}, {plan.temp3, parts.value(2)}, {plan.temp1, joined}};
    for (const auto& [path, bytes] : writes)
        if (!TextFile::WriteBytesQuickly(path, bytes)) return UnwritablePageError(path);
    return std::nullopt;
}

Message MissingPartialPageError(const QString& path) {
    return {QStringLiteral("결과 페이지를 읽을 수 없습니다.\n%1").arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Error")};
}

Message UnreadablePartialPageError(const ReadError& error) {
    return {QStringLiteral("결과 페이지를 읽을 수 없습니다.\n%1").arg(error.Describe()), QStringLiteral("Error")};
}

Message UnwritablePageError(const QString& path) {
    return {QStringLiteral("결과 페이지를 저장할 수 없습니다.\n%1").arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Error")};
}

}  // namespace gaon::readings
