#pragma once
// The 41 commands of the menu strip and the reading each one chooses. The strip, the
// launchers of the main windows and the dispatch of every other window read this one table.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace gaon::frame {

enum class CommandKind {
    Count,         // a reading with result pages: page count, code word and data folder
    TitleOnly,     // the target window finds its page itself; only the title is set
    NameAnalysis,  // "이름풀이"
    NameMaking,    // "작명": shows its window and sets no shared value
    TarotMeaning,  // "타로카드의의미": the meanings page in the tarot meanings window
    Tarot,         // a tarot card reading: sets the tarot title
    Exit,          // "종료"
};

enum class MenuFamily { Tradition, Women, Men, Princess, Prince, Fusion, Couple, Tarot, Names, Exit };

// Visibility of the three target-date masks of the one-person window with a target date.
struct DateMasks {
    bool year = false;
    bool month = false;
    bool day = false;
    bool operator==(const DateMasks&) const = default;
};

struct MenuCommand {
    int row;               // 1 to 41, the table order
    QString command;       // the exact command string of the strip
    QString title;         // reading title (tarot rows: tarot title)
    qint16 pageCount;      // N of a count reading, else 0
    QString code;          // code word of the result pages
    QString dataPath;      // "\데이타\...\htm" under the program folder
    QString window;        // the window the launch shows (empty: none)
    std::optional<DateMasks> masks;
    CommandKind kind;
    MenuFamily family;
    QString label;         // how the strip names the entry
};

const QList<MenuCommand>& MenuCommandTable();

// The first row whose command equals the text exactly (case and blanks count), or nullptr.
const MenuCommand* FindMenuCommand(QStringView command);

// The heading under which the strip groups a family.
QString FamilyName(MenuFamily family);

}  // namespace gaon::frame
