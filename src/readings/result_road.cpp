/*
 * Turns one click into a page path or a refusal, in a fixed order: star sign, page count, code
 * word, birth score, date term, index. A refusal returns at once with the page path still empty,
 * so callers test it first. A missing user file is no refusal: it is only flagged, and the later
 * steps still run.
 */
#include "result_road.h"

#include "result_pages.h"
#include "scores.h"

namespace gaon::readings {

ResultOutcome ResultRoad(const InputWindowKind& kind, const ReadingCopy& reading, const InputEntries& entries,
                         const UserFileContents& userFile, const QDate& today) {
    ResultOutcome out;
    out.reading = reading;

    // Decided before the page count check, so the star-sign reading works without a count.
    if (kind.starSignStep && reading.title == kStarSignTitle) {
        out.starSign = true;
        const StarSignChoice choice = StarSignReading(entries.person);
        if (choice.refusal) {
            out.refusal = choice.refusal;
            return out;
        }
        const PagePath page = StarSignPage(choice.sign);
        out.reading.folder = page.folder;
        out.pagePath = page.path;
        return out;
    }

    // Without a page count no index names a page.
    if (reading.pageCount <= 0) {
        // This also keeps zero out of the remainder in ReadingIndex, where it would be undefined.
        out.refusal = NoPageCountRefusal();
        return out;
    }

    const CodeChoice code = ReadingCodeFor(kind, reading, entries.person.sex);
    if (code.refusal) {
        out.refusal = code.refusal;
        return out;
    }
    out.reading.code = code.code;
    out.codeOverridden = code.overridden;

    const Score birth = BirthScore(userFile, entries.person, kind.terms);
    // In this case the birth value is 0 and the index rests on the date term alone.
    out.userFileMissing = birth.userFileMissing;
    if (birth.refusal) {
        out.refusal = birth.refusal;
        return out;
    }
    qint64 dateTerm = 0;
    switch (kind.dateTerm) {
    case DateTerm::None: break;
    case DateTerm::TargetDate: {
        const Score date = DateScore(entries.target, today);
        if (date.refusal) {
            out.refusal = date.refusal;
            return out;
        }
        dateTerm = date.value;
        break;
    }
    case DateTerm::Week: dateTerm = WeekScore(entries.weekChoice, today); break;
    }

    // Birth score 477, no date term and 144 pages give index 45, and with code "to" the page
    // to045.htm.
    out.index = ReadingIndex(birth.value, dateTerm, reading.pageCount);
    out.pagePath = BuildResultPaths(out.reading.folder, out.index, out.reading.code);
    return out;
}

Message NoPageCountRefusal() {
    return {QStringLiteral("풀이할 운세를 메뉴에서 다시 골라주시기 바랍니다!"), QStringLiteral("[경고] 운세종류 에러")};
}

}  // namespace gaon::readings
