#include "startup_export.h"

#include "platform/seams.h"

void ReportCurrentUserExport(const persons::ExportOutcome& outcome) {
    using F = persons::ExportOutcome::Failure;
    // The user file is emptied with the new database, so the last copy of the current person
    // is gone: the user has to know to register again.
    if (outcome.newDatabase)
        gaon::MsgBox(QStringLiteral("사용자 데이타베이스가 없거나 비어 있어 새로 만들었습니다.\n"
                                    "이용자 등록에서 현재 사용자를 다시 등록해 주세요."),
                     gaon::MsgIcon::None, QStringLiteral("사용자정보 안내"));
    switch (outcome.failure) {
    case F::None: return;
    case F::DatabaseUnreadable:
        gaon::MsgBox(QStringLiteral("등록된 사용자 정보를 읽을 수 없어 현재 사용자 파일을 고치지 못했습니다.\n%1")
                         .arg(outcome.detail),
                     gaon::MsgIcon::Critical, QStringLiteral("[경고] 사용자정보 에러"));
        return;
    case F::TextNotEncodable:
        gaon::MsgBox(QStringLiteral("현재 사용자의 정보에 사용자 파일(user.txt)에 쓸 수 없는 글자가 있어 "
                                    "사용자 파일을 고치지 못했습니다.\n%1")
                         .arg(outcome.detail),
                     gaon::MsgIcon::Critical, QStringLiteral("[경고] 사용자 파일 에러"));
        return;
    case F::FileNotWritten:
        gaon::MsgBox(QStringLiteral("사용자 파일(user.txt)을 저장하지 못해 이전 파일을 그대로 두었습니다.\n%1")
                         .arg(outcome.detail),
                     gaon::MsgIcon::Critical, QStringLiteral("[경고] 사용자 파일 에러"));
        return;
    }
}
