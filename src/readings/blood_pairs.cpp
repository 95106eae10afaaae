#include "blood_pairs.h"

#include "platform/paths.h"

namespace gaon::readings {
namespace {

// The letters of the page names, in the order of BloodTypeItems.
const char* const kLetters[] = {"a", "b", "o", "ab"};

}  // namespace

const QStringList& BloodTypeItems() {
    static const QStringList items{QStringLiteral("A 형"), QStringLiteral("B 형"), QStringLiteral("O 형"),
                                   QStringLiteral("AB 형")};
    return items;
}

QString BloodPairFolder() { return gaon::ProgramPath(u"\\데이타\\퓨전운세\\blood_blood\\htm"); }

BloodPairChoice ChooseBloodPairPage(const QString& manType, const QString& womanType) {
    const qsizetype man = BloodTypeItems().indexOf(manType);
    const qsizetype woman = BloodTypeItems().indexOf(womanType);
    if (man < 0 || woman < 0) return {{}, UnknownBloodTypeRefusal()};
    return {BloodPairFolder() +
                QStringLiteral("/bloodkh-%1-%2.htm").arg(QLatin1String(kLetters[man]), QLatin1String(kLetters[woman])),
            std::nullopt};
}

Message UnknownBloodTypeRefusal() {
    return {QStringLiteral("혈액형을 목록에서 골라주시기 바랍니다!\n(A 형, B 형, O 형, AB 형)"),
            QStringLiteral("[경고] 혈액형 에러")};
}

}  // namespace gaon::readings
