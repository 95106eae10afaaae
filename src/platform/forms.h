#pragma once
// Windows of the system and their one-instance life cycle.
//
// Every window class has at most one open instance. Showing or first touching a window
// that is not open creates it and runs its load handler; showing an open window only brings
// it forward. Windows are top-level, modeless and unowned. A window that starts to close is
// forgotten at once (a launch during its closing animation gets a new instance) and is
// destroyed when its close handling has run. The program ends when no window is left.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace gaon {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& formName);
    ~Form() override;

    // Closes the window; its unload handler runs first.
    void Unload();
    bool IsUnloading() const { return unloading_; }

    // Called by Forms right after construction; runs the window's load handler once.
    void RunLoad();
    // Called by Forms when an open window is shown again.
    void RunShownAgain() { Form_ShownAgain(); }

protected:
    // The window's load handler: runs once per instance, before the window is first shown.
    virtual void Form_Load() {}
    // The window's unload handler: runs when the window closes, unless the program is
    // ending through its exit command.
    virtual void Form_Unload() {}
    // Runs when the window is shown while it is already open (its load does not run again).
    virtual void Form_ShownAgain() {}

    // The inner area, in twips; the window cannot be resized.
    void SetFixedClientSizeTw(int widthTw, int heightTw);

    void closeEvent(QCloseEvent* event) override;

private:
    bool unloading_ = false;
    bool loadRan_ = false;
};

namespace Forms {

using Factory = std::function<Form*()>;

// Makes a window class known by its name, so that any window can show it by name.
void Register(const QString& name, Factory factory);
bool IsRegistered(const QString& name);

template <class T>
void Register() {
    Register(T::FormName(), [] { return new T; });
}

// The open instance, or nullptr; never creates one.
Form* Find(const QString& name);

// The open instance; creates and loads it when it is not open. nullptr when the name is
// unknown or the window closed itself during its load.
Form* Touch(const QString& name);

// Touch, then show the window (modeless, unowned) and bring it to the front.
Form* Show(const QString& name);

// The typed forms check what they return: nullptr when the window registered under the
// class's name is of another class (a name given to two classes by mistake).
template <class T>
T* Touch() {
    if (!IsRegistered(T::FormName())) Register<T>();
    return dynamic_cast<T*>(Touch(T::FormName()));
}

template <class T>
T* Show() {
    if (!IsRegistered(T::FormName())) Register<T>();
    T* form = dynamic_cast<T*>(Touch(T::FormName()));
    if (form) Show(T::FormName());
    return form;
}

template <class T>
T* Find() {
    return dynamic_cast<T*>(Find(T::FormName()));
}

// The names of every registered window class.
QStringList RegisteredNames();

QList<Form*> OpenForms();

// The exit command: ends the program at once without running any window's close handling.
void EndProgram();
bool IsEnding();

// Whether the window holding the widget is going: a form that has started to close (its
// closing animation may still be running, and it is destroyed once that ends), or any window
// while the program ends. What waited for such a window (a print being prepared, a preview)
// is dropped with it.
bool IsClosing(const QWidget* widget);

// Destroys every window without close handling (after the event loop has ended).
void DestroyAll();

// Tests reset the registry's state between cases.
void ResetForTests();

}  // namespace Forms

}  // namespace gaon

// Declares the name by which a window class is registered and found.
#define GAON_FORM(ClassName)                                  \
public:                                                       \
    static QString FormName() { return QStringLiteral(#ClassName); }

