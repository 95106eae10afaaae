#pragma once
// Stand-in windows for the launch and dispatch tests: each records what its load saw of the
// shared reading values, and every window event goes into one log.
#include "frame/reading_state.h"
#include "frame/reading_window.h"
#include "platform/forms.h"
#include "platform/web_browser.h"

#include <QStringList>

namespace probe {

struct Seen {
    QString title;
    qint16 pageCount = 0;
    QString code;
    QString folder;
    QString tarotTitle;
    QString webPage;  // the page the meanings window's browser had at load
};

inline QStringList& Log() {
    static QStringList log;
    return log;
}

inline QHash<QString, Seen>& SeenAtLoad() {
    static QHash<QString, Seen> seen;
    return seen;
}

// A window of any name; its menu strip dispatches with the settings of that name, and the
// launch hooks act on stand-ins of the masks and the browser view of the windows that have them.
class Window : public gaon::frame::ReadingWindow {
public:
    explicit Window(const QString& name) : ReadingWindow(name, 6000, 4000, 6000, 4000) {
        if (name == u"Frm서브화면1_1C")
            for (const char16_t* mask : {u"Pic_년", u"Pic_월", u"Pic_일"}) {
                auto* w = new QWidget(this);
                w->setObjectName(QString::fromUtf16(mask));
            }
        if (name == u"Frm타로메인New1C") {
            web = new gaon::WebBrowser(this, QStringLiteral("Web"));
            web->setVisible(false);
        }
        CreateMenuStrip(this, 0, 0, 6000, 600);
    }
    gaon::WebBrowser* web = nullptr;

    void SetDateMasks(const gaon::frame::DateMasks& masks) override {
        const std::pair<const char16_t*, bool> order[] = {
            {u"Pic_년", masks.year}, {u"Pic_월", masks.month}, {u"Pic_일", masks.day}};
        for (const auto& [name, visible] : order)
            if (auto* mask = findChild<QWidget*>(QString::fromUtf16(name))) mask->setVisible(visible);
    }
    void ShowLaunchedPage(const QString& path) override {
        if (!web) return;
        web->Navigate(path);
        web->setVisible(true);
    }

protected:
    void Form_Load() override {
        using namespace gaon::frame::Mod운세변수;
        Seen s{CurrentReading.ReadingTitle, CurrentReading.ReadingPageCount, CurrentReading.ReadingCode,
               CurrentReading.ReadingDataFolder, gaon::frame::Mod타로카드::TarotTitle, web ? web->LocationPath() : QString()};
        SeenAtLoad().insert(objectName(), s);
        Log() << QStringLiteral("load ") + objectName();
        PlayMenuStrip();
    }
    void Form_Unload() override { Log() << QStringLiteral("unload ") + objectName(); }
    void Form_ShownAgain() override { Log() << QStringLiteral("again ") + objectName(); }
};

inline void RegisterAll(const QStringList& names) {
    for (const QString& name : names) gaon::Forms::Register(name, [name] { return new Window(name); });
}

inline QStringList AllWindowNames() {
    return {QStringLiteral("Frm서브화면1_0C"),   QStringLiteral("Frm서브화면1_1C"),   QStringLiteral("Frm서브화면1_2C"),
            QStringLiteral("Frm서브화면1_3C"),   QStringLiteral("Frm서브화면1C"),     QStringLiteral("Frm서브화면2C"),
            QStringLiteral("Frm서브화면3C"),     QStringLiteral("Frm서브화면4C"),     QStringLiteral("Frm성명풀이C"),
            QStringLiteral("Frm작명풀이C"),      QStringLiteral("Frm카드덱C"),        QStringLiteral("Frm타로메인New1C"),
            QStringLiteral("Frm꿈해몽C"),        QStringLiteral("Frm부적C"),          QStringLiteral("Frm부적서브C"),
            QStringLiteral("Frm부적확대그림C"),  QStringLiteral("Frm인터넷결과C"),    QStringLiteral("Frm작명학_이름획수C"),
            QStringLiteral("Frm인터넷작명풀이C"), QStringLiteral("Frm성명학_성씨C")};
}

}  // namespace probe
