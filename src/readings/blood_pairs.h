#pragma once
// The blood-type match: the man's and the woman's blood type pick one of sixteen pages.
#include "readings/entries.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace gaon::readings {

// The entries of both lists, in list order: "A 형", "B 형", "O 형", "AB 형".
const QStringList& BloodTypeItems();
// What the lists show before the user picks.
inline const QString kManBloodTypeShown = QStringLiteral("B 형");
inline const QString kWomanBloodTypeShown = QStringLiteral("AB 형");

// "<program folder>/데이타/퓨전운세/blood_blood/htm".
QString BloodPairFolder();

// ResultPagePath of the pair: "bloodkh-" + the man's letters + "-" + the woman's letters +
// ".htm" in the folder. Each text must be exactly one of the four types; any other text is
// refused rather than letting the viewer open some earlier page.
struct BloodPairChoice {
    QString pagePath;
    std::optional<Message> refusal;
};
BloodPairChoice ChooseBloodPairPage(const QString& manType, const QString& womanType);

Message UnknownBloodTypeRefusal();

}  // namespace gaon::readings
