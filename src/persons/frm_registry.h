#pragma once
// The person registry: lists the persons of the person database, shows one of them, adds,
// edits and deletes persons, and makes the shown person the current person (marked in the
// database and written to the user file). It holds its database connection while it is open.
#include "person_database.h"
#include "person_entry.h"

#include "platform/forms.h"

#include <QRect>
#include <QString>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gaon {
class PictureBox;
}

namespace gaon::persons {

// The paper panel the list of registered persons stands on (twips).
inline constexpr QRect kListPanelTw(4080, 3120, 2295, 2745);

class frm_사용자등록C : public gaon::Form {
    GAON_FORM(frm_사용자등록C)
public:
    frm_사용자등록C();
    ~frm_사용자등록C() override;

    gaon::PictureBox* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3[6] = {};
    QLineEdit* txt이름 = nullptr;
    QComboBox* Cmb성별 = nullptr;
    QComboBox* Cmb선택년 = nullptr;
    QComboBox* Cmb선택월 = nullptr;
    QComboBox* Cmb선택일 = nullptr;
    QRadioButton* Opt양음력[2] = {};  // 0 solar, 1 lunar
    QComboBox* Cmb평윤달 = nullptr;
    QComboBox* Cmb출생시 = nullptr;
    QComboBox* Cmb혈액형 = nullptr;
    QListWidget* List1 = nullptr;
    QWidget* Frame1 = nullptr;
    QPushButton* Cmd_Save = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
    QPushButton* Cmd신규등록 = nullptr;
    QPushButton* Cmd삭제 = nullptr;
    QPushButton* cmd수정 = nullptr;
    QPushButton* Cmd확인 = nullptr;
    QPushButton* Cmd취소 = nullptr;

    // The calendar of the shown person: "양력" or "음력".
    QString CalendarFlag;
    // While set, Save rewrites the selected person instead of adding one.
    bool EditMode = false;
    // The first line of the user file as read at load.
    QString RegisteredName;

    // True while the entry buttons (Save, cancel) are shown instead of the five main ones.
    bool InEntryState() const;

protected:
    void Form_Load() override;
    // Escape presses the cancel button in sight: 취소 in the normal state, cancel while a
    // person is being entered.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillRegistryCombos();
    void LoadPersonList();
    QString ReadUserName();
    void ShowPersonByName();
    void FillFromRow(const persons::PersonRecord& row);
    persons::PersonEntry Entry() const;
    // The text of the selected item of the list (empty when nothing is selected).
    QString SelectedName() const;
    void SetEntryState(bool entry);
    void FocusName();
    void ReloadAndSelectLast();
    void Release();

    void Opt양음력_Click(int index);
    void Cmd확인_Click();
    void Cmd취소_Click();
    void Cmd신규등록_Click();
    void cmd수정_Click();
    void Cmd_Save_Click();
    void Cmd_Cancel_Click();
    void Cmd삭제_Click();

    std::optional<persons::PersonDatabase> db_;
    // The rows of the last all-persons query, in table order.
    QList<persons::PersonRecord> rows_;
};

}  // namespace gaon::persons
