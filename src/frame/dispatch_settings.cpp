/*
 * Maps window names to one of five fixed combinations of settings. The table is built at the first
 * lookup and never changes afterwards, so both functions read the same constant data.
 */
#include "dispatch_settings.h"

#include <QHash>

namespace gaon::frame {
namespace {

const QHash<QString, DispatchSettings>& Table() {
    static const QHash<QString, DispatchSettings> table = [] {
        QHash<QString, DispatchSettings> t;
        // Values stand in field order: form, close order, and whether name making is shown first.
        const DispatchSettings byName{DispatchForm::ByName, CloseOrder::Never, false};
        const DispatchSettings before{DispatchForm::Comparison, CloseOrder::BeforeLaunch, false};
        const DispatchSettings beforeNaming{DispatchForm::Comparison, CloseOrder::BeforeLaunch, true};
        const DispatchSettings after{DispatchForm::Comparison, CloseOrder::AfterLaunch, false};
        const DispatchSettings afterNaming{DispatchForm::Comparison, CloseOrder::AfterLaunch, true};
        // Names are matched exactly, upper and lower case included, so a row must spell the
        // window's name as the lookup passes it.
        for (const char16_t* w : {u"frm_main", u"frm_Scroll", u"frm_Scroll2"}) t.insert(QString::fromUtf16(w), byName);
        for (const char16_t* w :
             {u"Frm서브화면1_0C", u"Frm서브화면1_1C", u"Frm서브화면1_2C", u"Frm서브화면1_3C", u"Frm서브화면1C",
              u"Frm서브화면2C", u"Frm서브화면3C", u"Frm서브화면4C", u"Frm성명풀이C", u"Frm성명학_성씨C",
              u"Frm성명학_중간이름C", u"Frm성명학_마지막이름C", u"Frm카드덱C"})
            t.insert(QString::fromUtf16(w), before);
        for (const char16_t* w :
             {u"Frm작명풀이C", u"Frm작명학_성씨C", u"Frm작명학_이름획수C", u"Frm꿈해몽C", u"Frm부적C", u"Frm부적서브C"})
            t.insert(QString::fromUtf16(w), beforeNaming);
        for (const char16_t* w : {u"Frm인터넷결과C", u"Frm인터넷성명풀이C", u"Frm타로메인New1C", u"Frm타로메인New2C"})
            t.insert(QString::fromUtf16(w), after);
        for (const char16_t* w : {u"Frm인터넷작명풀이C", u"Frm부적확대그림C"})
            t.insert(QString::fromUtf16(w), afterNaming);
        return t;
    }();
    return table;
}

}  // namespace

// The pointer leads into the static table and stays valid while the program runs; callers need not
// copy or free it.
const DispatchSettings* DispatchSettingsFor(const QString& windowName) {
    const auto it = Table().constFind(windowName);
    return it == Table().constEnd() ? nullptr : &it.value();
}

// The names come in no fixed order, as the hash gives them.
QStringList WindowsWithDispatchSettings() { return Table().keys(); }

}  // namespace gaon::frame
