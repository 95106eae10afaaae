#pragma once
// The three Hanja pickers of name analysis: the surname picker (8 slots) and the two
// given-name pickers (48 slots in three frames of 16). Each fills its slots from a name
// table when it loads, a click on a filled slot records the pick in the name state and hands
// over to the next window, and the back label abandons the conversion.
#include "frame/reading_window.h"
#include "platform/forms.h"

#include <QCursor>
#include <QList>
#include <QRect>
#include <QStringList>
#include <array>
#include <optional>

class QLabel;

namespace gaon::names {

class CaptionButton;

// The places every Hanja picker of both flows shares, so nothing moves from one picker to the
// next: the menu strip, the row of name tiles (by its first tile, the surname's), the hint
// under it, the top, left edge and width of the box of slots and the back button's picture
// (twips). The box ends short of the mail button, which a third frame of slots would
// otherwise stand beside.
inline constexpr QRect kPickerMenuStripTw(3000, 240, 11775, 1215);
inline constexpr QRect kPickerSurnameTileTw(3240, 1920, 1095, 375);
inline constexpr QRect kPickerHintTw(4560, 2400, 4455, 375);
inline constexpr int kPickerSlotsTopTw = 3240;
inline constexpr int kPickerSlotsLeftTw = 3240;
inline constexpr int kPickerSlotsWidthTw = 8940;
inline constexpr QRect kPickerBackTw(12840, 9000, 1815, 615);

// Shows a picker loaded afresh. One left open by an earlier, abandoned conversion would
// otherwise only come forward, still offering the Hanja of the name before.
template <class T>
T* ShowPickerAnew() {
    if (T* open = gaon::Forms::Find<T>()) open->Unload();
    return gaon::Forms::Show<T>();
}

class NamePickerWindow : public frame::ReadingWindow {
public:
    gaon::PictureBox* Picture1 = nullptr;  // the back button's picture (Pic돌아가기 in one window)
    gaon::PaintedButton* Lbl돌아가기 = nullptr;
    std::array<QLabel*, 3> Lbl입력이름{};
    QLabel* Lbl한자선택설명 = nullptr;
    QList<QWidget*> Frame1;
    QList<gaon::names::CaptionButton*> Lbl한자;
    QList<gaon::names::CaptionButton*> Lbl한자뜻;
    // The stroke count of the line shown in each filled slot, as the table writes it.
    QStringList CandidateStrokes;

    // ReturnToNameInput: the name state cleared, back to an empty input window.
    void ReturnToNameInput();

protected:
    struct Layout {
        int width;
        int height;
        QString backName;
        QString hint;
        int step;
        QString heading;  // of the box of slots
    };
    explicit NamePickerWindow(const QString& formName, const Layout& layout);

    // The load steps of every picker: centred, caption, hand cursors, then the menu strip.
    void LoadPicker();
    // Shows the name in its current state of conversion.
    void ShowName(const QString& first, const QString& second, const QString& third);
    // The name label of a pick turns red with white text.
    void MarkPicked(int nameLabel, const QString& hanja);
    // Makes the slot a clickable Hanja (with underline and hand cursor).
    void FillSlot(int i, const QString& hanja, const QString& meaning, const QString& strokes);
    // The keyboard starts on the first filled slot.
    void FocusFirstCandidate();
    // Connects a slot's labels to the pick; slots beyond the filled ones do nothing.
    void ConnectSlot(int i);
    virtual void PickSlot(int i) = 0;

    // Finishes the conversion: the Hanja name into the input window's name box, then back there.
    void FinishConversion();

    int step_ = 1;
    std::optional<QCursor> handCursor_;
    bool lastStepShown_ = true;  // the guide lists the last given syllable
};

class Frm성명학_성씨C : public NamePickerWindow {
    GAON_FORM(Frm성명학_성씨C)
public:
    Frm성명학_성씨C();

    // Set when the table was read and no line matched (name making acts on it).
    bool NoSurnameMatch = false;

    // PickSurnameHanja.
    void PickSlot(int i) override;

protected:
    void Form_Load() override;
};

class GivenNamePicker : public NamePickerWindow {
protected:
    GivenNamePicker(const QString& formName, const Layout& layout);
    // LoadHanjaCandidates: the slots filled from the name Hanja table for the syllable.
    void LoadHanjaCandidates(const QString& syllable);
};

class Frm성명학_중간이름C : public GivenNamePicker {
    GAON_FORM(Frm성명학_중간이름C)
public:
    Frm성명학_중간이름C();

    QString GivenNamePart;

    // PickMiddleHanja and RouteAfterMiddlePick.
    void PickSlot(int i) override;

protected:
    void Form_Load() override;
};

class Frm성명학_마지막이름C : public GivenNamePicker {
    GAON_FORM(Frm성명학_마지막이름C)
public:
    Frm성명학_마지막이름C();

    // PickLastHanja.
    void PickSlot(int i) override;

protected:
    void Form_Load() override;
};

}  // namespace gaon::names
