#pragma once
// The talisman gallery's rules, free of widgets: the eleven categories of the menu, the
// choice that travels from window to window, the rows and scroll bar of the list, the
// picture files and where a talisman lands on the printed page.
#include "platform/message.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace gaon::talismans {

struct TalismanCategory {
    int index;        // of the click area Lbl부적제목 over the entry
    QRect place;      // of the click area on the menu picture, twips
    QString entry;    // the entry as the menu picture reads
    QString image;    // TalismanCategoryImage: file name of the category's title picture
    QString code;     // TalismanCategoryCode: "1" to "11", row by row across the two columns
    qint16 rowCount;  // TalismanRowCount: the talismans + the title row + one row never seen
    int talismans;

    // The letter of the large picture names: the letter of the alphabet at the code's place.
    QChar letter() const;
};

// The eleven categories by index: down the left column (0 to 5), then down the right (6 to 10).
const QList<TalismanCategory>& TalismanCategories();
const TalismanCategory* CategoryAt(int index);
const TalismanCategory* CategoryOfImage(QStringView image);

// The talisman choice the gallery's windows hand on: the category window writes the first
// three, the list the fourth.
struct TalismanChoiceT {
    QString TalismanCategoryImage;
    QString TalismanCategoryCode;
    qint16 TalismanRowCount = 0;
    QString TalismanImagePath;
};
extern TalismanChoiceT TalismanChoice;

// Records the category of a click area; an index outside 0 to 10 changes nothing (false).
bool ChooseCategory(int index);

// Back to the empty choice of program start (tests).
void ResetTalismanChoiceForTests();

// Rounding to the nearest whole number with a half going to the even neighbour.
qint16 RoundHalfEven(qint64 numerator, qint64 denominator);

// The list, in twips of its content box: row i lies at 240 + 1815 x i. The content box's top
// is minus the bar's value from the start, so the list opens at the frame's top edge.
inline constexpr int kFirstRowTop = 240;
inline constexpr int kRowHeight = 1815;
int TalismanRowTop(int row);

// The content box's height and the scroll bar of a list of n rows: Max shows rows n - 5
// onwards, the steps are a fiftieth and a tenth of the content.
struct TalismanScroll {
    int contentHeight = 0;
    qint16 max = 0;
    qint16 smallChange = 0;
    qint16 largeChange = 0;
};
TalismanScroll TalismanListScroll(int rowCount);

// One row of the list: row 0 is the title row; rows 1 to n - 2 show talisman i; row n - 1 is
// made but lies below the content and never shows a picture.
struct TalismanRow {
    int row = 0;
    int top = 0;           // twips in the content box
    QString smallPicture;  // full path, empty for a row without a talisman
    QString textPicture;   // full path; the title row's holds the category's title picture
};
QList<TalismanRow> TalismanListRows(const TalismanChoiceT& choice);

// "bu_" + the category's letter + "_" + the index in two digits + ".jpg" for an index from 1
// to the category's talisman count; "" for any other index or an unknown category.
QString TalismanImageFileName(QStringView categoryImage, int index);

// The pictures under "\부적\" of the program folder.
QString TalismanTitlePicturePath(const QString& categoryImage);
QString TalismanSmallPicturePath(const QString& categoryCode, int index);
QString TalismanTextPicturePath(const QString& categoryCode, int index);
QString TalismanLargePicturePath(const QString& fileName);

// The enlarged view's scroll bar keeps its standard range and steps.
inline constexpr int kEnlargedBarMax = 32767;

// Where the printed talisman lands, in device pixels of a printer of the given resolution
// measured from the printable area's upper left corner: 2000 twips across and 2500 down, at
// the picture's own size (a pixel is 15 twips, as on the screen). An empty picture is not
// printed.
inline constexpr int kPrintLeftTw = 2000;
inline constexpr int kPrintTopTw = 2500;
std::optional<QRect> TalismanPrintRect(QSize picturePixels, int printerDpi);

// What the print action tells when it cannot print.
inline const Message kNoTalismanToPrint{QStringLiteral("인쇄할 부적 그림이 없습니다."), QStringLiteral("[경고] 인쇄")};
inline const Message kPrintFailed{QStringLiteral("부적을 인쇄하지 못했습니다. 프린터를 확인해 주세요."),
                                  QStringLiteral("[경고] 인쇄")};

}  // namespace gaon::talismans
