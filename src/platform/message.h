#pragma once
// What the program tells the user in a message box: a short prompt under a title, with its
// icon. Rules of every area return refusals and notices in this one form, without a widget;
// the windows hand them to MsgBox.
#include <QString>

namespace gaon {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

struct Message {
    QString prompt;
    QString title;
    // A refusal carries the critical icon; notices and confirmations set their own.
    MsgIcon icon = MsgIcon::Critical;
    bool operator==(const Message&) const = default;
};

}  // namespace gaon
