#include "naming_input.h"

#include "name_input.h"
#include "name_state.h"

namespace gaon::names {

SurnameCheck CheckNamingSurname(QStringView typed) {
    using namespace Mod성명학;
    const QString s = NameWithoutBlanks(typed);
    const QString lengthTitle = QStringLiteral("[경고] 한글 성만 입력!!");
    if (s.size() > 2) return {1, Message{QStringLiteral(" 한글 성씨만 적어주세요!! "), lengthTitle, false}, false};
    if (s.size() == 2) {
        TwoSyllableSurname = KnownTwoSyllableSurnames().contains(s);
        if (!TwoSyllableSurname) return {2, RefusalOf(502).message, true};
    }
    if (IsAlphaNumeric(s))
        return {3, Message{QStringLiteral(" 한글로 적어주세요!! "), QStringLiteral("[경고] 한글이 아닙니다!!"), false},
                true};
    if (s == HanjaName) {
        HanjaName.clear();
        return {4,
                Message{QStringLiteral("  이미 변환하였습니다.!! "), QStringLiteral("[경고] 한자변환 재입력!!"), true},
                true};
    }
    if (TwoSyllableSurname && s.size() == 1)
        return {5, Message{QStringLiteral(" 두자 성씨를 적어주세요!! "), lengthTitle, false}, false};
    HanjaName.clear();
    HangulName = s;
    return {};
}

std::optional<Message> EnterReminder(QStringView boxText) {
    const QString title = QStringLiteral("[경고] 한자변환에러!!");
    if (Mod성명학::HanjaName.isEmpty() && !boxText.isEmpty())
        return Message{QStringLiteral(" 한자변환후 입력을 눌러주세요!! "), title, false};
    if (boxText.isEmpty())
        return Message{QStringLiteral(" 성씨입력하고 한자변환후 입력을 눌러주세요!! "), title, false};
    return std::nullopt;
}

}  // namespace gaon::names
