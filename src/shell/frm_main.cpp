/*
 * Lays click areas over one painted menu picture and runs the program's start-up work when the
 * window loads. The constructor turns the MainMenuHotSpots table into labels, ties each to
 * RunMenuLabelAction and settles which widget lies above which. Form_Load then finds the labels by
 * name through Label and fills MemberCode, SalespersonCode and SiteAddress, which decide the
 * promotion pictures and the page the top one opens. Commands from the menu strip take their own
 * path, through OnMenuCommand to the dispatcher.
 */
#include "frm_main.h"

#include "frame/current_person.h"
#include "frame/menu_dispatch.h"
#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "main_menu_art.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/file_read.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/settings.h"
#include "promotion.h"
#include "promotion_download.h"

namespace gaon::shell {

using namespace gaon::frame;

using namespace Mod운세변수;
namespace A = MenuLabelActions;

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. Places are relative to main_picForm, at 15 twips to a pixel: Lbl이름풀이 at 9120, 6120 lands
// on pixel 608, 408 and measures 185 by 97. PaintMainMenu has its own numbers for the drawn
// entries, so moving one means changing both. Names must stay unique, because Label returns the
// first match.
const QList<MainMenuHotSpot>& MainMenuHotSpots() {
    static const QList<MainMenuHotSpot> spots = {
        {u"Lbl이름풀이", 9120, 6120, 2775, 1455, A::TitleAndShow(u"이름풀이", u"Frm성명풀이C"), true, nullptr},
        {u"Lbl이름풀이2", 9480, 7920, 855, 255, A::TitleAndShow(u"이름풀이", u"Frm성명풀이C"), true, nullptr},
        {u"Lbl이름풀이3", 12600, 7920, 1215, 375, A::TitleAndShow(u"이름풀이", u"Frm성명풀이C"), true, nullptr},
        {u"Lbl전통운세_오늘의운세2", 360, 6120, 2775, 1455, A::Launch(u"전통_오늘의운세"), true, nullptr},
        {u"Lbl전통운세_오늘의운세3", 6360, 7920, 1095, 255, A::Launch(u"전통_오늘의운세"), true, nullptr},
        {u"Lbl전통운세_오늘의운세4", 12600, 7320, 1095, 255, A::Launch(u"전통_오늘의운세"), true, nullptr},
        {u"Lbl전통운세_평생사주", 240, 4440, 2775, 1455, A::Launch(u"전통_사주"), true, nullptr},
        {u"Lbl전통운세_평생사주2", 5640, 7920, 495, 255, A::Launch(u"전통_사주"), true, nullptr},
        {u"Lbl전통운세_평생사주3", 12600, 5400, 1215, 255, A::Launch(u"전통_사주"), true, nullptr},
        {u"Lbl전통운세_토정비결", 3240, 4560, 4335, 1455, A::Launch(u"전통_토정비결"), true, nullptr},
        {u"Lbl전통운세_토정비결2", 4680, 7920, 735, 255, A::Launch(u"전통_토정비결"), true, nullptr},
        {u"Lbl전통운세_토정비결3", 12600, 5040, 855, 255, A::Launch(u"전통_토정비결"), true, nullptr},
        {u"Lbl전통운세_주간운세", 6240, 6120, 2655, 1455, A::Launch(u"전통_주간운세"), true, nullptr},
        {u"Lbl전통운세_주간운세2", 7560, 7920, 735, 255, A::Launch(u"전통_주간운세"), true, nullptr},
        {u"Lbl전통운세_월간운세", 8520, 7920, 855, 255, A::Launch(u"전통_월간운세"), true, nullptr},
        {u"Lbl퓨전운세_이번주로또운세2", 360, 9240, 2655, 1335, A::Launch(u"퓨전_이번주로또운세"), true, nullptr},
        {u"Lbl퓨전운세_이번주로또운세3", 3600, 9600, 1455, 255, A::Launch(u"퓨전_이번주로또운세"), true, nullptr},
        {u"Lbl퓨전운세_이번주로또운세4", 12600, 6600, 1335, 255, A::Launch(u"퓨전_이번주로또운세"), true, nullptr},
        {u"Lbl퓨전운세_오늘경마운세", 3600, 9840, 1335, 255, A::Launch(u"퓨전_오늘경마운세"), true, nullptr},
        {u"Lbl퓨전운세_오늘고스톱운세", 3600, 10080, 1455, 255, A::Launch(u"퓨전_오늘고스톱운세"), true, nullptr},
        {u"Lbl퓨전운세_오늘의플라워운세", 6600, 9480, 1575, 255, A::Launch(u"퓨전_오늘플라워운세"), true, nullptr},
        {u"Lbl퓨전운세_오늘의레저운세", 6600, 9840, 1695, 255, A::Launch(u"퓨전_오늘레저운세"), true, nullptr},
        {u"Lbl퓨전운세_오늘의별자리운세", 6600, 10200, 1095, 255, A::Launch(u"퓨전_별자리운세"), true, nullptr},
        {u"Lbl꿈해몽2", 10560, 7920, 735, 255, A::TitleAndShow(u"전통운세_꿈해몽", u"Frm꿈해몽C"), true, nullptr},
        {u"Lbl꿈해몽3", 12600, 7680, 735, 255, A::TitleAndShow(u"전통운세_꿈해몽", u"Frm꿈해몽C"), true, nullptr},
        {u"Lbl부적2", 12600, 6840, 1335, 375, A::TitleAndShow(u"부적", u"Frm부적C"), true, nullptr},
        {u"Lbl음양변환기", 12120, 8280, 2415, 1095, A::Show(u"Frm음양력변환기C"), true, nullptr},
        {u"Lbl이용자등록과확인", 12120, 9600, 2415, 975, A::Show(u"frm_사용자등록C"), true, nullptr},
        // Reaches down over the row of 궁합, where the artwork writes its entry.
        {u"Lbl커플운세_궁합", 10560, 9360, 735, 375, A::Launch(u"속궁합"), true, nullptr},
        {u"Lbl커플운세_love궁합", 7680, 4560, 4215, 1455, A::Launch(u"궁합"), true, nullptr},
        {u"Lbl커플운세_love궁합2", 9600, 9480, 735, 255, A::Launch(u"궁합"), true, nullptr},
        {u"Lbl커플운세_love궁합3", 12600, 5760, 855, 255, A::Launch(u"궁합"), true, nullptr},
        {u"Lbl커플운세_혈액형궁합", 9600, 9840, 1095, 255, A::Launch(u"혈액형궁합"), true, nullptr},
        {u"Lbl커플운세_첫데이트궁합", 9600, 10080, 1215, 255, A::Launch(u"첫데이트궁합"), true, nullptr},
        {u"Lbl커플운세_첫섹스만족도", 360, 7680, 2655, 1455, A::Launch(u"첫섹스만족도"), true, nullptr},
        {u"Lbl커플운세_첫섹스만족도2", 4680, 8220, 4575, 255, A::Launch(u"첫섹스만족도"), true, nullptr},
        {u"Lbl커플운세_첫섹스만족도3", 9600, 10440, 1215, 255, A::Launch(u"첫섹스만족도"), true, nullptr},
        {u"Lbl타로연애궁합", 9600, 8520, 1455, 255, A::Launch(u"타로연애궁합"), true, nullptr},
        {u"Lbl타로오늘사업운", 7920, 8520, 1575, 375, A::Launch(u"타로오늘사업운"), true, nullptr},
        {u"Lbl타로오늘연애", 6360, 8520, 1455, 255, A::Launch(u"타로오늘연애운"), true, nullptr},
        {u"Lbl타로오늘운세", 4680, 8520, 1455, 255, A::Launch(u"타로오늘운세"), true, nullptr},
        {u"Lbl박스타로오늘운세", 3240, 6120, 2775, 1455, A::Launch(u"타로오늘운세"), true, nullptr},
        {u"Lbl타로타로의미", 12600, 6240, 855, 255, A::Launch(u"타로카드의의미"), true, nullptr},
        {u"Lbl메일보내기", 11280, 10920, 2895, 495, A::Mail(), true, nullptr},
        {u"Lbl사이트가기", 8280, 10920, 2895, 495, A::MakerSite(), true, nullptr},
        {u"Lbl사이트_홍보용파일다운로드", 7800, 3360, 1575, 735, A::None(), true, nullptr},
        // The four thin strips keep the arrow cursor and carry tool tips.
        {u"Lbl공주운세_오늘운세", 9600, 8880, 1335, 135, A::Launch(u"공주오늘의운세"), false, u"공주 오늘의운세"},
        {u"Lbl공주운세_오늘데이트운세", 5760, 8520, 1575, 135, A::Launch(u"공주오늘의데이트운세"), false,
         u"공주 오늘의데이트운세"},
        {u"Lbl공주운세_오늘가온별빛", 5760, 8760, 1455, 135, A::Launch(u"공주오늘의가온별빛"), false, u"공주 오늘가온별빛"},
        {u"Lbl왕자운세_오늘데이트운세", 5760, 9240, 1695, 135, A::Launch(u"왕자오늘의데이트운세"), false,
         u"왕자 오늘의데이트운세"},
        {u"Lbl꿈해몽", 12480, 7320, 2295, 375, A::None(), false, nullptr},
    };
    return spots;
}

frm_main::frm_main() : MenuStripForm(FormName()) {
    setWindowTitle(QStringLiteral("행복가득한 가온별빛"));
    SetFixedClientSizeTw(14940, 12120);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    setPalette(pal);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    main_picForm = new gaon::PictureBox(this, QStringLiteral("main_picForm"));
    gaon::PlaceTw(main_picForm, 0, 0, 15015, 12135);
    main_picForm->SetArtwork(PaintMainMenu);

    CreateMenuStrip(main_picForm, 2760, 240, 12015, 1215);

    // The covering label without an action lies lowest, so the entries under it stay clickable.
    for (const MainMenuHotSpot& spot : MainMenuHotSpots()) {
        // Labels are children of the picture, not of the window, so the table's places need no
        // offset and raise and lower also order them against the promotion pictures.
        auto* label = new gaon::HotSpot(main_picForm, QString::fromUtf16(spot.name));
        gaon::PlaceTw(label, spot.left, spot.top, spot.width, spot.height);
        if (spot.toolTip) {
            label->setToolTip(QString::fromUtf16(spot.toolTip));
            label->setAccessibleName(label->toolTip());
        }
        const MenuLabelAction action = spot.action;
        connect(label, &gaon::HotSpot::clicked, this, [this, action] { RunMenuLabelAction(action, this); });
        labels_.append(label);
    }
    // The thin strips have no words of their own and lie partly across written entries (the
    // date strip across the tarot row): they lie under every entry and answer where none lies.
    for (const MainMenuHotSpot& spot : MainMenuHotSpots())
        if (!spot.handCursor && spot.toolTip) Label(QString::fromUtf16(spot.name))->lower();
    // The loop passes this label by, as it has no tool tip; left higher, it would cover
    // Lbl전통운세_오늘의운세4, which starts at the same 7320. As an example of the strips, Lbl공주운세_오늘데이트운세
    // runs from 5760 to 7335, but the tarot labels take the row up to 6135 and again from 6360, so
    // it answers only in the 225 twips (15 pixels) between them.
    Label(QStringLiteral("Lbl꿈해몽"))->lower();
    // Created after the labels, so it lies above those it overlaps: Lbl사이트_홍보용파일다운로드, at 7800,
    // 3360, falls wholly inside it, and clicks there reach the picture.
    Pic_상단홍보 = new gaon::PictureBox(main_picForm, QStringLiteral("Pic_상단홍보"));
    gaon::PlaceTw(Pic_상단홍보, 240, 1440, 14535, 3015);
    Pic_상단홍보->SetBorder(true);
    Pic_상단홍보->SetArtwork(ReadingFrame::PaintTopPromotionPlaceholder);
    // SiteAddress is read at the click, not captured here, because Form_Load sets it only after
    // this constructor has run.
    connect(Pic_상단홍보, &gaon::PictureBox::clicked, this, [] { OpenInBrowser(SiteAddress); });

    Pic_하단홍보 = new gaon::PictureBox(main_picForm, QStringLiteral("Pic_하단홍보"));
    gaon::PlaceTw(Pic_하단홍보, 240, 10680, 14415, 1215);
    Pic_하단홍보->SetArtwork(PaintBottomPromotionPlaceholder);

    // The site and mail links lie inside the bottom picture; they stay on top of it and their
    // buttons are drawn over any picture, so they can be seen and clicked.
    const std::pair<const char16_t*, const char16_t*> links[] = {{u"Lbl사이트가기", u"가온별빛 사이트 가기"},
                                                                 {u"Lbl메일보내기", u"메일 보내기"}};
    for (const auto& [name, text] : links) {
        gaon::HotSpot* link = Label(QString::fromUtf16(name));
        link->raise();
        const QString caption = QString::fromUtf16(text);
        link->setAccessibleName(caption);
        Pic_하단홍보->AddOverlay([this, link, caption](QPainter& p, const QRect&) {
            // The overlay draws in the picture's coordinates, while the link's geometry is
            // relative to their common parent, hence the shift. The site link's 8280, 10920 is
            // pixel 552, 728; less the picture's 16, 712 that leaves 536, 16. The geometry is read
            // at each paint, so the button follows its click area.
            const QRect r = link->geometry().translated(-Pic_하단홍보->pos());
            gaon::Art::PillButton(p, QRectF(r).adjusted(2, 2, -2, -2), caption, gaon::Art::Color::Indigo);
        });
    }
}

// Defined here because the header only forward-declares the type menuCommands_ points to, and
// unique_ptr needs the complete type to delete it.
frm_main::~frm_main() = default;

// Searches labels_ for an exact name and gives null when there is none. The constructor uses the
// result unchecked, so a label renamed in the table must be renamed there too.
gaon::HotSpot* frm_main::Label(const QString& name) const {
    for (gaon::HotSpot* label : labels_)
        if (label->objectName() == name) return label;
    return nullptr;
}

// Needs the finished constructor: the labels, both pictures and the menu strip. The promotion
// values must be in place before ShowPromotionPictures, which builds its file names from two of
// them.
void frm_main::Form_Load() {
    // 1. Hand cursors, in the order of the table, then the top picture.
    for (const MainMenuHotSpot& spot : MainMenuHotSpots())
        if (spot.handCursor) SetHandCursor(Label(QString::fromUtf16(spot.name)));
    SetHandCursor(Pic_상단홍보);
    // 2. The menu strip.
    PlayMenuStrip();
    // 3. Centring.
    Mod해상도::CenterForm(this);
    // 4. Promotion settings; 5 and 6. the two promotion pictures. Only a settings file that is
    // not there at all leaves the defaults unsaid: one that is there but cannot be read says so.
    if (!gaon::FileIsMissing(promotion::PromoSettingsFile())) {
        ReadPromoSettings();
    } else {
        const promotion::PromoValues defaults = promotion::DefaultPromoValues(gaon::LoadSettings());
        MemberCode = defaults.memberCode;
        SalespersonCode = defaults.salespersonCode;
        SiteAddress = defaults.siteAddress;
    }
    ShowPromotionPictures();
    // 7. The current person, from the database to the user file.
    for (const gaon::Message& message : gaon::frame::ExportCurrentPerson()) gaon::MsgBox(message);
}

// Form_Load calls this only when the file is there, so from that path the first branch is reached
// only if the file disappears between the two checks. It then returns with the three values as
// they were; otherwise all three are replaced together.
void frm_main::ReadPromoSettings() {
    const QString path = promotion::PromoSettingsFile();
    if (gaon::FileIsMissing(path)) {
        gaon::MsgBox(QStringLiteral("셋업시 먼저 회원번호/영업사원번호 설정을 해주세요..."), gaon::MsgIcon::None,
                     QStringLiteral("회원번호 입력 필수 메세지"));
        return;
    }
    gaon::Result<promotion::PromoValues> read = promotion::ReadPromoValues(path);
    if (!read) gaon::MsgBox(promotion::UnreadablePromoSettingsWarning(read.error()));
    // An unreadable file does not stop the start-up: after the warning the defaults take its
    // place. On success the value is moved out, so read must not be used for it afterwards.
    const promotion::PromoValues values =
        read ? std::move(read).value() : promotion::DefaultPromoValues(gaon::LoadSettings());
    MemberCode = values.memberCode;
    SalespersonCode = values.salespersonCode;
    SiteAddress = values.siteAddress;
}

void frm_main::ShowPromotionPictures() {
    const QString top = promotion::TopPictureName(MemberCode);
    const QString bottom = promotion::BottomPictureName(SalespersonCode);
    // Must come first, since the loads below read the files from disk. No result is checked here:
    // whatever file is at the path afterwards is tried, and a name refused by IsSafePictureName
    // leaves its box cleared.
    DownloadPromotionPictures(top, bottom);
    // A picture that is missing or not a picture leaves the box with its own artwork.
    Pic_상단홍보->ClearPicture();
    if (promotion::IsSafePictureName(top)) Pic_상단홍보->LoadPicture(PromotionPicturePath(top));
    Pic_하단홍보->ClearPicture();
    if (promotion::IsSafePictureName(bottom)) Pic_하단홍보->LoadPicture(PromotionPicturePath(bottom));
}

// bitMsg has no effect: no message is shown here, and the caller learns of a failure only from the
// return value.
bool frm_main::fctDownloadImage(const QString& strIMGSource, const QString& strIMGTarget, bool bitMsg) {
    Q_UNUSED(bitMsg);
    return DownloadPicture(QUrl(strIMGSource), strIMGTarget);
}

// A unique_ptr cannot be copied, so the dispatcher is handed the form's own menuCommands_ by
// reference. It starts out null, and the form owns whatever it holds.
void frm_main::OnMenuCommand(const QString& command, const QString& args) {
    FlashMenuDispatcherByName(menuCommands_, command, args);
}

}  // namespace gaon::shell
