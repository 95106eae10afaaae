#pragma once
// The result of a click on Lbl결과보기, worked out without the window: the star-sign page,
// or the sex code, the index and the page of the reading the window was opened for.
#include "entries.h"
#include "input_window_kinds.h"

#include <QDate>
#include <optional>

namespace gaon::readings {

struct ResultOutcome {
    // The user file was missing or unreadable: its notice (UserFileNotice) is due; the
    // reading goes on.
    bool userFileMissing = false;
    // The window stays open and shows this instead of a page.
    std::optional<Message> refusal;
    bool starSign = false;
    bool codeOverridden = false;
    // The reading as the current reading gets it: the window's copy with the code word and
    // folder the page was chosen with.
    ReadingCopy reading;
    qint64 index = 0;  // ResultIndex (not set by the star-sign page)
    QString pagePath;  // ResultPagePath
};

// The user file is the one the window read at the click, so the same lines weigh whatever
// reading asks for them.
ResultOutcome ResultRoad(const InputWindowKind& kind, const ReadingCopy& reading, const InputEntries& entries,
                         const UserFileContents& userFile, const QDate& today);

Message NoPageCountRefusal();

}  // namespace gaon::readings
