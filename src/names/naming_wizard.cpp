/*
 * Leads the user from stroke counts to a sound pattern, then to the first and second Hanja of a
 * name. One row list serves all four states: Step reads the selected row, stores what later states
 * need and refills the list. Load has to run first, since it opens the combination table and takes
 * over the surname. Preview and Certificate leave the state alone and write page paths and one
 * mode flag to shared variables. Messages and the wanted viewer go back to the caller in an
 * Outcome.
 */
#include "naming_wizard.h"

#include "name_state.h"
#include "name_tables.h"
#include "naming_rules.h"

#include "platform/numeric_value.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace gaon::names {

using namespace Mod성명학;

QString NamingWizard::DesignPrompt() { return QStringLiteral("▶ 첫째, 둘째이름획수를 선택해서 클릭해 주세요 !"); }

// Resets the wizard to its first state and fills the list from the surname's stroke count. A table
// that cannot be opened does not stop the load: the caller gets a message, and Step then refuses
// to leave the first state.
NamingWizard::Outcome NamingWizard::Load(int fullListWidthTw) {
    Outcome outcome;
    const QString path = StrokeCombinationDbPath();
    auto table = StrokeCombinationTable::Open(path);
    // The file check comes only after a failed open, to tell a missing file from one that is there
    // but unusable.
    if (table)
        table_.emplace(std::move(table).value());
    else if (!QFileInfo::exists(path))
        outcome.messages << FileNotFoundMessage();
    else
        outcome.messages << TableOpenFailedMessage(table.error());
    certificateVisible_ = false;
    state_ = ChooseStrokes;
    resultBoxVisible_ = false;
    // Cell positions follow this order and the later code relies on them: 1 and 2 are the name's
    // stroke counts, 3 to 6 the four 격 values, 7 the sound pattern.
    columns_ = {{QStringLiteral("성씨 획수"), 1400},     {QStringLiteral("첫째 이름획수"), 2000},
                {QStringLiteral("둘째 이름획수"), 2000}, {QStringLiteral("원 격"), 800},
                {QStringLiteral("형 격"), 800},          {QStringLiteral("리 격"), 800},
                {QStringLiteral("정 격"), 800},          {QStringLiteral("음원 오행"), 1600}};
    fullListWidthTw_ = listWidthTw_ = fullListWidthTw;
    ComboLines combos;
    if (table_) combos = ListStrokeCombos(*table_, SurnameStrokes);
    // Rows read before a failed step are no list of the surname's combinations.
    if (!combos.read.ok()) combos.lines.clear();
    if (const std::optional<Message> told = TableReadMessage(combos.read)) outcome.messages << *told;
    RemoveDupes(combos.lines);
    Fill(FillComboListView(combos.lines));
    prompt_ = DesignPrompt();
    // The surname moves into members and the shared copies are emptied, so another Load needs them
    // set again or it works with a blank surname.
    surnameHanja_ = HanjaName;
    surnameHangul_ = HangulName;
    HanjaName.clear();
    HangulName.clear();
    return outcome;
}

// The pointer leads into rows_ and dangles once Fill or a clear replaces the rows. Null means
// nothing is selected.
const ListRow* NamingWizard::SelectedRow() const {
    return selected_ >= 0 && selected_ < rows_.size() ? &rows_[selected_] : nullptr;
}

// With three rows, 0 to 2 are kept; 3 or a negative number becomes -1, no selection.
void NamingWizard::Select(int row) { selected_ = row >= 0 && row < rows_.size() ? row : -1; }

// The first row is selected at once, so Step can go on without a click; an empty list selects
// nothing.
void NamingWizard::Fill(QList<ListRow> rows) {
    rows_ = std::move(rows);
    selected_ = rows_.isEmpty() ? -1 : 0;
}

// Runs one pass per initial consonant and joins the results: two initials with 3 and 2 candidates
// give 5 rows. The old rows are replaced even when nothing is found.
void NamingWizard::ListCandidates(const QString& initials, const QString& strokesText, const QString& firstPick,
                                  Outcome& outcome) {
    QList<ListRow> rows;
    const QString surname = SurnameRowText(surnameHanja_, surnameHangul_);
    // Read once while the wizard is open, again only when the file changed. A file that is
    // there but cannot be read is told once for the step; a missing one at every pass.
    hanjaTable_.Update(NameHanjaTablePath());
    if (!hanjaTable_.missing() && !hanjaTable_.ok()) {
        outcome.messages << *hanjaTable_.failure();
        Fill(rows);
        return;
    }
    for (QChar consonant : initials) {
        const HanjaPass pass = ListHanjaPass(hanjaTable_, strokesText, QStringView(&consonant, 1));
        if (pass.fileMissing) outcome.messages << FileNotFoundMessage();
        for (const HanjaCandidate& c : pass.candidates) {
            // A null firstPick marks the first name character and gives two cells. The test is for
            // null, not empty, so an empty but non-null pick still gives three cells.
            if (firstPick.isNull())
                rows.append({surname, CandidateCell(c)});
            else
                rows.append({surname, firstPick, CandidateCell(c)});
        }
    }
    Fill(rows);
}

// Each call handles one state. A missing selection normally leaves everything as it was, and the
// last state has no successor.
NamingWizard::Outcome NamingWizard::Step() {
    Outcome outcome;
    const ListRow* row = SelectedRow();
    switch (state_) {
    case ChooseStrokes: {
        if (!row || !table_) return outcome;
        PatternRows patterns = ListSoundPatterns(*table_, row->value(0), row->value(1), NumericValue(row->value(2)));
        if (const std::optional<Message> told = TableReadMessage(patterns.read)) outcome.messages << *told;
        // A failed read leaves the step undone, with the combinations still to choose from.
        if (!patterns.read.ok()) return outcome;
        state_ = ChooseSoundPattern;
        // The columns from Load stay in use for these rows, which is why the next state finds the
        // sound pattern in cell 7.
        Fill(std::move(patterns.rows));
        prompt_ = QStringLiteral("▶ 음원오행을 선택해서 클릭해 주세요 !");
        subLogoPicture_ = ProgramPath(u"\\타로카드\\images\\음원오행운세.jpg");
        return outcome;
    }
    case ChooseSoundPattern: {
        if (!row) return outcome;
        state_ = ChooseFirstHanja;
        const ListRow chosen = *row;
        firstStrokesText_ = chosen.value(1);
        secondStrokesText_ = chosen.value(2);
        soundPatternText_ = chosen.value(7);
        // Position 1 of the pattern sets the initials for the first name character and position 2
        // those for the second; position 0 is not used here.
        firstInitials_ = ElementInitials(QStringView(soundPatternText_).mid(1, 1));
        secondInitials_ = ElementInitials(QStringView(soundPatternText_).mid(2, 1));
        // The rows holding these values are about to be dropped, and Certificate builds its pages
        // from them two steps later.
        ChosenWonGyeok = chosen.value(3);
        ChosenHyeongGyeok = chosen.value(4);
        ChosenRiGyeok = chosen.value(5);
        ChosenJeongGyeok = chosen.value(6);
        ChosenSoundPattern = chosen.value(7);
        rows_.clear();
        columns_.clear();
        listWidthTw_ = fullListWidthTw_ / 2;
        columns_ = {{QStringLiteral("성씨 "), 1200}, {QStringLiteral("첫째 한자이름"), 3500}};
        largeFont_ = true;
        ListCandidates(firstInitials_, firstStrokesText_, QString(), outcome);
        previewVisible_ = false;
        explanationVisible_ = false;
        logoPicture_ = ProgramPath(u"\\타로카드\\images\\작명로고1.jpg");
        subLogoPicture_ = ProgramPath(u"\\타로카드\\images\\작명_서브로고.jpg");
        prompt_ = QStringLiteral("▶ 첫째한자이름을 선택해서 클릭해 주세요 !");
        return outcome;
    }
    case ChooseFirstHanja: {
        if (!row && !rows_.isEmpty()) return outcome;  // candidates listed, none chosen
        state_ = ChooseSecondHanja;
        listWidthTw_ = fullListWidthTw_;
        columns_.append({QStringLiteral("둘째 한자이름"), 3500});
        // Reached only with an empty list. The state has already moved on, so the next Step meets
        // the same empty list and repeats the message.
        if (!row) {
            outcome.messages << Message{QStringLiteral("선택값이 없습니다!! "), QString(), false};
            return outcome;
        }
        // Both cells are copied out first because ListCandidates replaces rows_ and leaves row
        // dangling.
        const QString surname = row->value(0);
        const QString firstPick = row->value(1);
        ListCandidates(secondInitials_, secondStrokesText_, firstPick, outcome);
        resultBoxVisible_ = true;
        result_[0] = surname;
        result_[1] = ResultLabelText(firstPick);
        result_[2].clear();
        certificateVisible_ = false;
        prompt_ = QStringLiteral("▶ 둘째한자이름을 선택해서 클릭해 주세요 !");
        return outcome;
    }
    case ChooseSecondHanja: {
        // An empty list is told again, as when it first came up empty; a list whose row the
        // user has unselected waits for a choice.
        if (rows_.isEmpty()) outcome.messages << Message{QStringLiteral("선택값이 없습니다!! "), QString(), false};
        if (!row) return outcome;
        // Calling Step again here with another row just overwrites the result, so the user can
        // change the second character before opening the certificate.
        listWidthTw_ = fullListWidthTw_;
        result_[0] = row->value(0);
        result_[1] = ResultLabelText(row->value(1));
        result_[2] = ResultLabelText(row->value(2));
        previewVisible_ = false;
        certificateVisible_ = true;
        prompt_ = QStringLiteral("▶ 둘째한자이름 최종 선택후, 작명증서보기를 클릭해 주세요 !");
        return outcome;
    }
    }
    return outcome;
}

// Takes one of the three mode flags by reference. Clearing must come before setting, or the chosen
// flag would be wiped too.
void NamingWizard::RaiseOnly(bool& flag) {
    // A viewer still open from an earlier preview must not find two modes raised.
    PreviewFortunesMode = PreviewPhoneticMode = CertificateMode = false;
    flag = true;
}

// Shows the pages for the selected row without choosing it: cells 3 to 6 for stroke combinations,
// cell 7 for sound patterns. The Hanja states return before any flag changes.
NamingWizard::Outcome NamingWizard::Preview() {
    Outcome outcome;
    const ListRow* row = SelectedRow();
    if (!row || !previewVisible_) return outcome;
    if (state_ == ChooseStrokes) {
        RaiseOnly(PreviewFortunesMode);
        const PeriodPages pages = FortunePages(row->value(3), row->value(4), row->value(5), row->value(6));
        EarlyYearsPage = pages.early;
        MiddleYearsPage = pages.middle;
        PrimeYearsPage = pages.prime;
        LateYearsPage = pages.late;
        outcome.messages = pages.overflows;
    } else if (state_ == ChooseSoundPattern) {
        RaiseOnly(PreviewPhoneticMode);
        NamingPhoneticPage = NamingPhoneticPagePath(row->value(7));
    } else {
        return outcome;
    }
    outcome.viewer = Outcome::Viewer::Preview;
    return outcome;
}

// Works from the values saved when the sound pattern was chosen, not from the selected row, which
// by now holds only names. It does nothing until a second character has been picked.
NamingWizard::Outcome NamingWizard::Certificate() {
    Outcome outcome;
    if (!certificateVisible_) return outcome;
    RaiseOnly(CertificateMode);
    const PeriodPages pages = FortunePages(ChosenWonGyeok, ChosenHyeongGyeok, ChosenRiGyeok, ChosenJeongGyeok);
    EarlyYearsPage = pages.early;
    MiddleYearsPage = pages.middle;
    PrimeYearsPage = pages.prime;
    LateYearsPage = pages.late;
    outcome.messages = pages.overflows;
    NamingPhoneticPage = NamingPhoneticPagePath(ChosenSoundPattern);
    outcome.viewer = Outcome::Viewer::Certificate;
    return outcome;
}

// Releases both tables and the shared names but keeps rows and state. Without table_ the first
// state cannot advance until Load opens it again.
void NamingWizard::End() {
    HanjaName.clear();
    HangulName.clear();
    table_.reset();
    hanjaTable_ = NameTableFile();
}

}  // namespace gaon::names
