// The two name tables as the pickers read them: whatever the bytes, the loaders agree with
// the line parsers run over the decoded file (the loaders compare a line's first bytes
// before decoding it), keep to their slot counts, and every candidate they hand a window is
// well formed; the phonetic rules take any line.
#include "fuzz_input.h"

#include "names/name_tables.h"
#include "names/phonetic.h"
#include "platform/cp949.h"
#include "platform/text_file.h"

#include <QSet>

namespace names = gaon::names;

namespace {

bool WellFormed(const names::NameHanjaLine& c, const QString& syllable) {
    return c.syllable == syllable && !c.hanja.isEmpty() && c.hanja == c.hanja.trimmed() &&
           c.meaning == c.meaning.trimmed() && c.strokes >= 0 && c.strokes <= 999 &&
           (c.avoidCode.isEmpty() || (c.avoidCode.size() == 1 && c.avoidCode[0] >= u'1' && c.avoidCode[0] <= u'4'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = gaonfuzz::Bytes(data, size);
    gaonfuzz::InputFile(bytes, "이름한문획수.txt");
    gaonfuzz::InputFile(bytes, "성씨.txt");
    QStringList lines;
    for (const QByteArray& raw : gaon::TextFile::SplitLines(bytes)) lines << gaon::Cp949::Decode(raw);

    // The keys a window could ask for: the first one and two characters of each line that
    // the code page can write (a replacement mark is no character of the file).
    QSet<QString> keys;
    for (const QString& line : lines) {
        for (int n = 1; n <= 2 && n <= line.size(); ++n)
            if (gaon::Cp949::CanEncode(line.left(n))) keys.insert(line.left(n));
        if (keys.size() >= 16) break;
    }
    for (const QString& key : keys) {
        if (key.size() == 1) {
            const names::HanjaLookup lookup = names::LoadHanjaCandidates(key);
            gaonfuzz::Require(!lookup.fileMissing);
            gaonfuzz::Require(lookup.candidates.size() <= names::kGivenNameSlots);
            gaonfuzz::Require(lookup.candidates == names::MatchNameHanjaLines(lines, key));
            for (const names::NameHanjaLine& c : lookup.candidates) gaonfuzz::Require(WellFormed(c, key));
        }
        const std::optional<names::SurnameLookup> surnames = names::LoadSurnameCandidates(key);
        gaonfuzz::Require(surnames && !surnames->fileMissing);
        gaonfuzz::Require(surnames->candidates.size() <= names::kSurnameSlots);
        gaonfuzz::Require(surnames->candidates == names::MatchSurnameLines(lines, key));
        for (const names::SurnameCandidate& c : surnames->candidates)
            gaonfuzz::Require(c.hanja.size() == key.size() && c.strokes >= 0 && c.strokes <= 999);
    }

    for (const QString& line : lines) {
        gaonfuzz::Require(names::InitialConsonantOf(line).size() <= 1);
        const QString elements = names::PhoneticElements(line);
        gaonfuzz::Require(elements.size() <= line.size());
        for (QChar e : elements) gaonfuzz::Require(QStringLiteral("목화토금수").contains(e));
        gaonfuzz::Require(names::ElementLetters(elements).size() == elements.size());
    }
    return 0;
}
