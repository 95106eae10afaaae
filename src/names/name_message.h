#pragma once
// A message the name windows show the user: a prompt under a title, with or without the
// critical icon. The rules hand these to the windows, which show them through the seam.
#include "platform/message.h"

#include <QString>

namespace gaon::names {

struct Message {
    QString prompt;
    QString title;
    bool critical = false;
    bool operator==(const Message&) const = default;
    // The program's one message form, for MsgBox.
    operator gaon::Message() const { return {prompt, title, critical ? MsgIcon::Critical : MsgIcon::None}; }
};

}  // namespace gaon::names
