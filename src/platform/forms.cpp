#include "forms.h"

#include "artwork.h"
#include "geometry.h"
#include "seams.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace gaon {
namespace {

struct Registry {
    QHash<QString, Forms::Factory> factories;
    QHash<QString, QPointer<Form>> open;
    int alive = 0;
    bool ending = false;
    bool checkPending = false;
    int generation = 0;
};

Registry& R() {
    static Registry r;
    return r;
}

void Forget(Form* form) {
    auto& open = R().open;
    for (auto it = open.begin(); it != open.end(); ++it) {
        if (it.value() == form) {
            open.erase(it);
            return;
        }
    }
}

// The program ends when its last window has gone; checked after the event that closed it,
// so a window that closes itself and shows the next one keeps the program running.
void ScheduleEndCheck() {
    if (!QCoreApplication::instance() || R().checkPending) return;
    R().checkPending = true;
    const int generation = R().generation;
    QTimer::singleShot(0, qApp, [generation] {
        if (generation != R().generation) return;
        R().checkPending = false;
        if (R().alive == 0 && !R().ending) RequestProgramExit();
    });
}

}  // namespace

Form::Form(const QString& formName) {
    setObjectName(formName);
    setWindowIcon(Art::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // The registry alone decides when the program ends. A window of the platform's closes last
    // when no form is active: a message box then has no owner, and a print dialog or preview may
    // outlive the window it was opened for. Neither may end the program by closing.
    setAttribute(Qt::WA_QuitOnClose, false);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ++R().alive;
}

Form::~Form() {
    Forget(this);
    --R().alive;
    ScheduleEndCheck();
}

void Form::RunLoad() {
    if (loadRan_) return;
    loadRan_ = true;
    Form_Load();
}

void Form::Unload() {
    if (unloading_) return;
    close();
}

void Form::SetFixedClientSizeTw(int widthTw, int heightTw) {
    setFixedSize(Tw(widthTw), Tw(heightTw));
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    unloading_ = true;
    Forget(this);
    if (!R().ending) Form_Unload();
    event->accept();
}

namespace Forms {

void Register(const QString& name, Factory factory) { R().factories.insert(name, std::move(factory)); }

bool IsRegistered(const QString& name) { return R().factories.contains(name); }

QStringList RegisteredNames() { return R().factories.keys(); }

Form* Find(const QString& name) {
    const auto it = R().open.constFind(name);
    if (it == R().open.constEnd() || it.value().isNull()) return nullptr;
    return it.value();
}

Form* Touch(const QString& name) {
    if (R().ending) return nullptr;
    if (Form* open = Find(name)) return open;
    const auto factory = R().factories.constFind(name);
    if (factory == R().factories.constEnd()) return nullptr;
    Form* form = (*factory)();
    if (!form) return nullptr;
    R().open.insert(name, form);
    QPointer<Form> guard(form);
    form->RunLoad();
    if (guard.isNull() || form->IsUnloading()) return nullptr;
    return form;
}

Form* Show(const QString& name) {
    if (R().ending) return nullptr;
    Form* existing = Find(name);
    QPointer<Form> form = existing ? existing : Touch(name);
    if (!form) return nullptr;
    // A window that was only touched (created without being shown) is shown for the first time.
    if (existing && existing->isVisible()) existing->RunShownAgain();
    // What it did on being shown again may have waited on the user, and it may have closed.
    if (!form || form->IsUnloading()) return nullptr;
    if (!form->isVisible()) form->show();
    if (form->isMinimized()) form->showNormal();
    form->raise();
    form->activateWindow();
    return form;
}

QList<Form*> OpenForms() {
    QList<Form*> forms;
    for (const auto& f : R().open)
        if (!f.isNull()) forms.append(f);
    return forms;
}

void EndProgram() {
    R().ending = true;
    for (Form* form : OpenForms()) form->hide();
    RequestProgramExit();
}

bool IsEnding() { return R().ending; }

bool IsClosing(const QWidget* widget) {
    if (R().ending) return true;
    const auto* form = widget ? qobject_cast<const Form*>(widget->window()) : nullptr;
    return form && form->IsUnloading();
}

void DestroyAll() {
    R().ending = true;
    const QList<Form*> forms = OpenForms();
    R().open.clear();
    for (Form* form : forms) delete form;
}

void ResetForTests() {
    const QList<Form*> forms = OpenForms();
    R().ending = true;
    R().open.clear();
    for (Form* form : forms) delete form;
    R().ending = false;
    R().checkPending = false;
    ++R().generation;
}

}  // namespace Forms
}  // namespace gaon
