#include "command_line.h"
#include "dorvane_u1.h"
#include "tapplication.h"
#include "translations.h"

#include <QGuiApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    const velmora::StartOptions options = velmora::ReadCommandLine(argc, argv);
    // The desktop entry's id, by which Wayland shells match the window to the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.velmora.Velmora"));
    velmora::TApplication application(argc, argv);
    velmora::InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    velmora::RequireDerivedFormResource = true;
    velmora::Application->Initialize();
    velmora::Application->CreateForm(velmora::Form1,
                                     [&options](velmora::TForm1& form) { form.startOptions = options; });
    velmora::Application->Run();
    return 0;
}
