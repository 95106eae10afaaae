#pragma once
// The naming wizard without its window: four steps on one list, from a good stroke
// combination for the surname through its sound pattern to a Hanja for each given syllable.
// The window shows what this holds after every action and runs what it asks for.
#include "name_message.h"
#include "name_tables.h"
#include "stroke_combos.h"

#include <QList>
#include <QString>
#include <optional>

namespace gaon::names {

class NamingWizard {
public:
    enum State { ChooseStrokes = 1, ChooseSoundPattern = 2, ChooseFirstHanja = 3, ChooseSecondHanja = 4 };

    struct Column {
        QString header;
        int widthTw = 0;
        bool operator==(const Column&) const = default;
    };

    // What an action asks of the window beside showing the new state.
    struct Outcome {
        QList<Message> messages;
        enum class Viewer { None, Preview, Certificate } viewer = Viewer::None;
    };

    // The load: opens the table (a missing or unreadable file is told once and leaves the
    // list empty), lists the distinct combinations of SurnameStrokes, and takes the surname
    // from the name state, which it then clears. A read that fails part-way is told and lists
    // nothing; one stopped at the row cap is told and lists what it read.
    Outcome Load(int fullListWidthTw);

    // StepWizard: the step of the current state on the selected row. A failed read of the
    // sound patterns is told and leaves the wizard in its first step.
    Outcome Step();
    // PreviewPages: the four fortune pages (state 1) or the sound page (state 2) of the row.
    Outcome Preview();
    // ShowCertificate: the pages of the row chosen in state 2; the window closes first.
    Outcome Certificate();
    // EndWizard: names cleared, the table released.
    void End();

    // The selected row; anything outside the list leaves no row selected.
    void Select(int row);

    State state() const { return state_; }
    const QList<Column>& columns() const { return columns_; }
    const QList<ListRow>& rows() const { return rows_; }
    int selected() const { return selected_; }
    int listWidthTw() const { return listWidthTw_; }
    bool largeListFont() const { return largeFont_; }  // 14 points from state 3 on
    const QString& prompt() const { return prompt_; }
    bool resultBoxVisible() const { return resultBoxVisible_; }
    const QString& result(int i) const { return result_[i]; }
    bool previewVisible() const { return previewVisible_; }
    bool certificateVisible() const { return certificateVisible_; }
    bool explanationVisible() const { return explanationVisible_; }
    // The pictures the steps put into the logo and the small logo ("" keeps the design's).
    const QString& logoPicture() const { return logoPicture_; }
    const QString& subLogoPicture() const { return subLogoPicture_; }
    const QString& surnameHanja() const { return surnameHanja_; }
    const QString& surnameHangul() const { return surnameHangul_; }
    bool tableOpen() const { return table_.has_value(); }

    static QString DesignPrompt();

private:
    const ListRow* SelectedRow() const;
    void Fill(QList<ListRow> rows);
    void ListCandidates(const QString& initials, const QString& strokesText, const QString& firstPick,
                        Outcome& outcome);
    static void RaiseOnly(bool& flag);

    State state_ = ChooseStrokes;
    std::optional<StrokeCombinationTable> table_;
    NameTableFile hanjaTable_;
    QList<Column> columns_;
    QList<ListRow> rows_;
    int selected_ = -1;
    int fullListWidthTw_ = 0;
    int listWidthTw_ = 0;
    bool largeFont_ = false;
    QString prompt_;
    bool resultBoxVisible_ = false;
    QString result_[3];
    bool previewVisible_ = true;
    bool certificateVisible_ = false;
    bool explanationVisible_ = true;
    QString logoPicture_;
    QString subLogoPicture_;
    QString surnameHanja_;
    QString surnameHangul_;
    QString firstStrokesText_;
    QString secondStrokesText_;
    QString soundPatternText_;
    QString firstInitials_;
    QString secondInitials_;
};

}  // namespace gaon::names
