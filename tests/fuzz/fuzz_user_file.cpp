// The user file as the reading windows and the registry read it: at most twelve lines, the
// person filled from them and the birth date weighed.
#include "fuzz_input.h"

#include "persons/user_file.h"
#include "platform/numeric_value.h"
#include "platform/text_file.h"
#include "readings/person_loading.h"
#include "readings/scores.h"

#include <algorithm>

namespace readings = gaon::readings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = gaonfuzz::InputFile(gaonfuzz::Bytes(data, size), "user.txt");
    const readings::UserFileContents contents = readings::UserFileReader(path);
    gaonfuzz::Require(!contents.missing);
    gaonfuzz::Require(contents.lines.size() == readings::kUserLineSlots);
    const auto lines = gaon::TextFile::ReadLines(path, 12);
    gaonfuzz::Require(lines && lines->size() <= 12);
    // Refused with its reason exactly when one of the lines read is past the line limit.
    const QList<QByteArray> raw = gaon::TextFile::SplitLines(gaonfuzz::Bytes(data, size)).mid(0, 12);
    const bool longLine = std::any_of(raw.begin(), raw.end(), [](const QByteArray& line) {
        return line.size() > gaon::persons::kMaxUserFileLineBytes;
    });
    gaonfuzz::Require(contents.unreadable.has_value() == longLine);
    readings::InputEntries entries;
    readings::FillFromUserFile(entries, contents.lines, contents.registeredName, true);
    (void)readings::BirthDateForScore(entries.person);
    const readings::Score score = readings::BirthScore(contents, entries.person, {true, readings::SexTerm::UserFileLine6},
                                                       readings::kBirthWeights);
    (void)score;
    for (const QString& line : contents.lines) (void)gaon::NumericValue(line);
    return 0;
}
