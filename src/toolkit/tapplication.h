#pragma once

// The names kept from the program's first version are explained in README.md, "Inherited names".

#include "eresnotfound.h"
#include "tform.h"

#include <QApplication>
#include <QPointer>

#include <new>
#include <type_traits>
#include <vector>

namespace velmora {

// While true, CreateForm refuses a form class that has no stored layout instead of making
// an empty window of it. False until the program sets it.
extern bool RequireDerivedFormResource;

// A form class has a stored layout when it can build a form from it: typically by handing the
// form to setupUi of the class uic makes from the form's .ui file, which creates the controls,
// sets their stored properties and binds the stored events to the handlers by name.
template <class Form>
concept HasStoredLayout = requires(Form& form)
{
    Form::LoadStoredLayout(form);
};

// The program's application object. Constructing it starts the toolkit; it owns every form
// that CreateForm makes and frees them before Qt shuts down.
class TApplication : public QApplication {
public:
    // Also sees to it that an exception which leaves main, such as EResNotFound from
    // CreateForm, is reported on stderr and ends the process with a failure status. Without a
    // usable display, or on a screen that Qt cannot paint on, it ends the process with one line
    // on stderr and status 1 (see WatchPlatformStart, RefuseScreensQtCannotPaint). A scale
    // factor or a font resolution in the environment at which Qt could show no usable window is
    // ignored, with a line on stderr (IgnoreUnusableScaleFactors, IgnoreUnusableFontDpi).
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Takes the program's icon from the resource ":/MAINICON": one image a file, premultiplied
    // 32-bit ARGB rows in the machine's byte order, a square whose side is the file's base name.
    void Initialize();

    // Makes a form of class Form: `reference` points to it before any of its construction
    // runs; the form is built from its class's stored layout, then its `created` signal (its
    // OnCreate) is emitted. The first form made becomes the main form.
    template <class Form>
    void CreateForm(Form*& reference);

    // As CreateForm(reference), and calls prepare(form) once the form is built from its stored
    // layout, before its `created` signal: what the program learnt before the toolkit started,
    // such as its command line, reaches the creation handler through the form itself.
    template <class Form, class Prepare>
    void CreateForm(Form*& reference, Prepare&& prepare);

    // Shows the main form and delivers events until the main form is closed.
    void Run();

    TForm* MainForm() const;

private:
    void Adopt(TForm* form);
    static void CompleteStoredLayout(TForm& form);

    std::vector<QPointer<TForm>> forms_;
    QPointer<TForm> mainForm_;
};

// The application object while one exists.
extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& reference)
{
    CreateForm(reference, [](Form&) {});
}

template <class Form, class Prepare>
void TApplication::CreateForm(Form*& reference, Prepare&& prepare)
{
    static_assert(std::is_base_of_v<TForm, Form>, "CreateForm makes forms");
    // Plain operator new is aligned enough for it, and delete through TForm frees it.
    static_assert(alignof(Form) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    if (!HasStoredLayout<Form> && RequireDerivedFormResource)
        throw EResNotFound(Form::staticMetaObject.className());

    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    Form* form = nullptr;
    try {
        form = ::new (storage) Form();
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage, sizeof(Form));
        throw;
    }
    reference = form;
    Adopt(form);

    if constexpr (HasStoredLayout<Form>) {
        Form::LoadStoredLayout(*form);
        CompleteStoredLayout(*form);
    }
    prepare(*form);
    emit form->created();
}

} // namespace velmora
