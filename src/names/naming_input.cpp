/*
 * Decides whether a typed surname may go on to its Hanja picker. CheckNamingSurname both reads and
 * changes the shared name state, so the order of its checks matters, while EnterReminder only
 * reads it.
 */
#include "naming_input.h"

#include "name_input.h"
#include "name_state.h"

namespace gaon::names {

SurnameCheck CheckNamingSurname(QStringView typed) {
    using namespace Mod성명학;
    const QString s = NameWithoutBlanks(typed);
    const qsizetype length = CharacterCount(s);
    const QString lengthTitle = QStringLiteral("[경고] 한글 성만 입력!!");
    const SurnameCheck notHangul{
        3, Message{QStringLiteral(" 한글로 적어주세요!! "), QStringLiteral("[경고] 한글이 아닙니다!!"), false}, true};
    if (length > 2) return {1, Message{QStringLiteral(" 한글 성씨만 적어주세요!! "), lengthTitle, false}, false};
    // A character that is no Hangul syllable is told as such before the two-syllable list
    // would call it an unknown surname; the Hanja already converted keeps its own message.
    if (!IsHangulSyllables(s) && s != HanjaName) return notHangul;
    if (length == 2) {
        // A one-character surname leaves this flag as it was. The window's check box can set it
        // too, and that is how a single syllable comes to meet the two-syllable message further
        // down.
        TwoSyllableSurname = KnownTwoSyllableSurnames().contains(s);
        if (!TwoSyllableSurname) return {2, RefusalOf(502).message, true};
    }
    if (IsAlphaNumeric(s)) return notHangul;
    if (s == HanjaName) {
        HanjaName.clear();
        return {4,
                Message{QStringLiteral("  이미 변환하였습니다.!! "), QStringLiteral("[경고] 한자변환 재입력!!"), true},
                true};
    }
    if (TwoSyllableSurname && length == 1)
        return {5, Message{QStringLiteral(" 두자 성씨를 적어주세요!! "), lengthTitle, false}, false};
    HanjaName.clear();
    HangulName = s;
    return {};
}

std::optional<Message> EnterReminder(QStringView boxText) {
    const QString title = QStringLiteral("[경고] 한자변환에러!!");
    // The first reminder needs text in the box and the second an empty box, so no more than one
    // applies. Text together with a converted Hanja gets none.
    if (Mod성명학::HanjaName.isEmpty() && !boxText.isEmpty())
        return Message{QStringLiteral(" 한자변환후 입력을 눌러주세요!! "), title, false};
    if (boxText.isEmpty())
        return Message{QStringLiteral(" 성씨입력하고 한자변환후 입력을 눌러주세요!! "), title, false};
    return std::nullopt;
}

}  // namespace gaon::names
