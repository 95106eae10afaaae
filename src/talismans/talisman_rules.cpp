/*
 * Holds the fixed category table and derives the list's rows, scroll limits, picture paths and
 * print position from it. ChooseCategory copies one table entry into the shared TalismanChoice,
 * and TalismanListRows turns such a choice into rows, so a category has to be chosen before the
 * list is built. Lengths stay in twips until TalismanPrintRect converts them to printer pixels.
 */
#include "talisman_rules.h"

#include "platform/paths.h"

#include <algorithm>

namespace gaon::talismans {

TalismanChoiceT TalismanChoice;

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTwipsPerInch = 1440;

TalismanCategory Row(int index, int left, int top, int width, int height, const char16_t* entry, const char16_t* image,
                     int code, int rowCount) {
    // The last value is the number of talismans: a row count of 8 less the title row and the
    // unseen last row leaves 6.
    return {index,
            QRect(left, top, width, height),
            QString::fromUtf16(entry),
            QString::fromUtf16(image),
            QString::number(code),
            qint16(rowCount),
            rowCount - 2};
}

}  // namespace

// Code "1" gives a and "11" gives k; the code must be a number from 1 up.
QChar TalismanCategory::letter() const { return QChar(u'a' + code.toInt() - 1); }

const QList<TalismanCategory>& TalismanCategories() {
    // An entry's position must equal its index, because CategoryAt looks up by position. The table
    // is static, so the pointers handed out by the lookups stay valid after they return.
    static const QList<TalismanCategory> table{
        Row(0, 480, 4680, 2655, 375, u"만사대길 · 소원성취 부적", u"만사대길.jpg", 1, 8),
        Row(1, 480, 5160, 2535, 255, u"건강 · 양기 · 남녀 부적", u"건강.jpg", 3, 7),
        Row(2, 480, 5520, 3015, 375, u"학업 · 시험 · 관직 · 직업 부적", u"학업.jpg", 5, 9),
        Row(3, 480, 6000, 2655, 255, u"부부관계 · 부부애정 부적", u"부부관계.jpg", 7, 10),
        Row(4, 480, 6360, 2775, 255, u"재해 · 재앙 · 악귀방지 부적", u"재해.jpg", 9, 11),
        Row(5, 480, 6720, 3975, 375, u"여행 · 운전 · 연애인 · 운동에 관한 부적", u"여행.jpg", 11, 8),
        Row(6, 5160, 4680, 3855, 375, u"로또 · 경마 · 고스톱 · 카드 · 게임 부적", u"로또.jpg", 2, 9),
        Row(7, 5160, 5160, 2535, 255, u"사업번창 · 재물 부적", u"사업번창.jpg", 4, 9),
        Row(8, 5160, 5520, 2655, 375, u"남녀애정 · 연인관계 부적", u"남녀애정.jpg", 6, 10),
        Row(9, 5160, 6000, 3255, 255, u"가정 · 가족관계 · 가내평안 부적", u"가정.jpg", 8, 10),
        Row(10, 5160, 6360, 2535, 375, u"출산 · 임신 부적", u"출산.jpg", 10, 8),
    };
    return table;
}

const TalismanCategory* CategoryAt(int index) {
    const auto& table = TalismanCategories();
    return index >= 0 && index < table.size() ? &table[index] : nullptr;
}

const TalismanCategory* CategoryOfImage(QStringView image) {
    for (const TalismanCategory& c : TalismanCategories())
        if (c.image == image) return &c;
    return nullptr;
}

bool ChooseCategory(int index) {
    const TalismanCategory* c = CategoryAt(index);
    if (!c) return false;
    // Only these three fields change; TalismanImagePath keeps its earlier value until a talisman
    // is opened.
    TalismanChoice.TalismanCategoryImage = c->image;
    TalismanChoice.TalismanCategoryCode = c->code;
    TalismanChoice.TalismanRowCount = c->rowCount;
    return true;
}

void ResetTalismanChoiceForTests() { TalismanChoice = TalismanChoiceT(); }

// The denominator must be positive. 5/2 is a tie with an even quotient and stays 2, 7/2 goes up to
// 4, and -5/2 is floored to -3 with remainder 1, then goes up to -2.
qint16 RoundHalfEven(qint64 numerator, qint64 denominator) {
    qint64 q = numerator / denominator;
    qint64 r = numerator % denominator;
    if (r < 0) {  // floor division, so the remainder is never negative
        r += denominator;
        --q;
    }
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) ++q;
    // A result beyond 16 bits stops at the limit instead of wrapping round.
    return qint16(std::clamp<qint64>(q, -32768, 32767));
}

int TalismanRowTop(int row) { return kFirstRowTop + kRowHeight * row; }

TalismanScroll TalismanListScroll(int rowCount) {
    const int n = std::max(rowCount, 1);
    TalismanScroll s;
    // The top of the last row serves as the height, which leaves that row outside the content. For
    // 8 rows the height is 12945, max 5685, the small step 259 and the large step 1294, since
    // 1294.5 goes to the even side.
    s.contentHeight = TalismanRowTop(n - 1);
    // A list too short to scroll keeps the bar at the top.
    s.max = qint16(std::max(0, TalismanRowTop(n - 5)));
    s.smallChange = RoundHalfEven(s.contentHeight, 50);
    s.largeChange = RoundHalfEven(s.contentHeight, 10);
    return s;
}

QList<TalismanRow> TalismanListRows(const TalismanChoiceT& choice) {
    QList<TalismanRow> rows;
    // Even an empty choice yields the title row, so a caller may take the first element unchecked.
    const int n = std::max<int>(choice.TalismanRowCount, 1);
    for (int i = 0; i < n; ++i) {
        TalismanRow row{i, TalismanRowTop(i), {}, {}};
        if (i == 0) {
            row.textPicture = TalismanTitlePicturePath(choice.TalismanCategoryImage);
        } else if (i <= n - 2) {
            // With 8 rows, rows 1 to 6 get pictures; row 7 keeps empty paths, which the list
            // window takes as the sign to make no click area.
            row.smallPicture = TalismanSmallPicturePath(choice.TalismanCategoryCode, i);
            row.textPicture = TalismanTextPicturePath(choice.TalismanCategoryCode, i);
        }
        rows.append(row);
    }
    return rows;
}

QString TalismanImageFileName(QStringView categoryImage, int index) {
    const TalismanCategory* c = CategoryOfImage(categoryImage);
    // Checked against the category's own count, so no name is built for a talisman it lacks. The
    // first category with index 3 gives bu_a_03.jpg.
    if (!c || index < 1 || index > c->talismans) return {};
    return QStringLiteral("bu_%1_%2.jpg").arg(c->letter()).arg(index, 2, 10, QLatin1Char('0'));
}

QString TalismanTitlePicturePath(const QString& categoryImage) {
    return ProgramPath(u"\\부적\\부적글그림\\제목\\") + categoryImage;
}

// The index is not padded here, unlike in the large picture names: code 3 with index 2 starts the
// name with 3-2.
QString TalismanSmallPicturePath(const QString& categoryCode, int index) {
    return ProgramPath(u"\\부적\\부적글그림\\그림\\") + categoryCode + QStringLiteral("-%1-그림.jpg").arg(index);
}

QString TalismanTextPicturePath(const QString& categoryCode, int index) {
    return ProgramPath(u"\\부적\\부적글그림\\글\\") + categoryCode + QStringLiteral("-%1-글.jpg").arg(index);
}

QString TalismanLargePicturePath(const QString& fileName) { return ProgramPath(u"\\부적\\부적이미지\\") + fileName; }

std::optional<QRect> TalismanPrintRect(QSize picturePixels, int printerDpi) {
    if (picturePixels.isEmpty() || printerDpi <= 0) return std::nullopt;
    const auto device = [printerDpi](qint64 twips) {
        // Adding half an inch's twips before dividing rounds to the nearest pixel: at 600 dpi,
        // 2000 twips become 833 and 2500 become 1042. The 64-bit product keeps large pictures from
        // overflowing before the division.
        return int((twips * printerDpi + kTwipsPerInch / 2) / kTwipsPerInch);
    };
    return QRect(device(kPrintLeftTw), device(kPrintTopTw), device(qint64(picturePixels.width()) * kTwipsPerPixel),
                 device(qint64(picturePixels.height()) * kTwipsPerPixel));
}

}  // namespace gaon::talismans
