#pragma once
// The entry controls the reading windows share: the editable lists, the white labels of an
// entry panel and the option pairs, placed in twips; and the lists' text as the rules read
// it and as the loaders set it.
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace gaon::readings {

// Places are in twips: left, top, width, height.
QComboBox* EntryListAt(QWidget* parent, const QString& name, const QRect& placeTw, const QFont& font);

// A label on the white entry panel ("년", "/", "남자 :").
QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text, const QRect& placeTw, const QFont& font,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Two option buttons of one choice, named name + "_0" and "_1"; `onChoose` gets the index of
// the option chosen.
std::array<QRadioButton*, 2> OptionPair(QWidget* parent, const QString& name, const QString& first,
                                        const QString& second, const QRect& place0Tw, const QRect& place1Tw,
                                        std::function<void(int)> onChoose);

// Shows the text: its entry when the list holds it, else the text typed in with no entry
// chosen. A missing list is left alone.
void SetComboText(QComboBox* combo, const QString& text);
// The text a list shows; "" for a window without that list.
QString ComboText(const QComboBox* combo);

}  // namespace gaon::readings
