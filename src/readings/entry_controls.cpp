/*
 * Builds the lists, labels and option pairs of an entry panel, named and placed by the time the
 * caller gets them. An option choice travels out through the callback handed to OptionPair, while
 * a list's text goes in through SetComboText and comes back through ComboText. No state is kept
 * here between calls.
 */
#include "entry_controls.h"

#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/geometry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace gaon::readings {
namespace {

void Place(QWidget* w, const QRect& tw) { gaon::PlaceTw(w, tw.x(), tw.y(), tw.width(), tw.height()); }

// The panel is white; a control that paints its own background paints it white too.
void OnWhite(QWidget* w) {
    // Qt leaves a child's background to its parent unless auto-fill is on, so without this the
    // white set below would not be painted.
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Window);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, gaon::Art::Color::Ink);
    w->setPalette(pal);
}

constexpr double kOptionPoints = 9;

}  // namespace

QComboBox* EntryListAt(QWidget* parent, const QString& name, const QRect& placeTw, const QFont& font) {
    auto* combo = new gaon::EntryList(parent, name, font);
    Place(combo, placeTw);
    return combo;
}

QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text, const QRect& placeTw, const QFont& font,
                   Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(align);
    label->setIndent(2);  // clear of the list's arrow right before it
    OnWhite(label);
    Place(label, placeTw);
    return label;
}

std::array<QRadioButton*, 2> OptionPair(QWidget* parent, const QString& name, const QString& first,
                                        const QString& second, const QRect& place0Tw, const QRect& place1Tw,
                                        std::function<void(int)> onChoose) {
    // Radio buttons under one parent exclude each other unless grouped; without a group per pair,
    // two pairs on the same panel would uncheck one another.
    auto* group = new QButtonGroup(parent);
    std::array<QRadioButton*, 2> pair{};
    const QString captions[2] = {first, second};
    const QRect places[2] = {place0Tw, place1Tw};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[i], parent);
        option->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        option->setFont(gaon::Art::Font(kOptionPoints));
        OnWhite(option);
        Place(option, places[i]);
        gaon::GrowToNeededHeight(option);
        group->addButton(option, i);
        pair[i] = option;
        // Going from option 0 to 1 toggles both buttons, and only the one switched on reports, so
        // onChoose(1) runs once. Checking an option from code fires this too.
        QObject::connect(option, &QRadioButton::toggled, option, [onChoose, i](bool on) {
            if (on) onChoose(i);
        });
    }
    return pair;
}

void SetComboText(QComboBox* combo, const QString& text) {
    if (!combo) return;
    const int index = combo->findText(text);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else {
        // Dropping the index empties the edit field, so it must come before the text is set:
        // "2024" in a list ending at "2020" has no entry and is shown as typed.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

QString ComboText(const QComboBox* combo) { return combo ? combo->currentText() : QString(); }

}  // namespace gaon::readings
