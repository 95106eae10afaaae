#pragma once
// A message the name windows show the user: a prompt under a title, with or without the
// critical icon. The rules hand these to the windows, which show them through the seam.
#include <QString>

namespace gaon::names {

struct Message {
    QString prompt;
    QString title;
    bool critical = false;
    bool operator==(const Message&) const = default;
};

}  // namespace gaon::names
