#pragma once
// The dream dictionary: the dream list as a tree; a chosen dream opens its page in the
// result viewer.
#include "dream_tree.h"
#include "frame/reading_window.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace gaon {
class PictureBox;
}

namespace gaon::dreams {

class Frm꿈해몽C : public frame::ReadingWindow {
    GAON_FORM(Frm꿈해몽C)
public:
    Frm꿈해몽C();
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::PictureBox* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    gaon::PaintedButton* Lbl선택하기 = nullptr;
    gaon::PaintedButton* Lbl메인화면 = nullptr;

    // The node a tree item stands for (nullptr for none).
    const DreamNode* NodeOf(const QTreeWidgetItem* item) const;
    // The choose action of the double click and of Lbl선택하기.
    void ChooseSelectedDream();

protected:
    void Form_Load() override;

private:
    // Clears the tree and fills it from the list file, every level opened.
    void LoadDreamTree(const QString& path);

    DreamTree tree_;
};

}  // namespace gaon::dreams
