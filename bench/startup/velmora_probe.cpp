// The program's own start-up, step by step as main.cpp runs it, ended at the window's first
// paint.
#include "command_line.h"
#include "dorvane_u1.h"
#include "first_paint.h"
#include "tapplication.h"
#include "translations.h"

#include <QGuiApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    const velmora::StartOptions options = velmora::ReadCommandLine(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.velmora.Velmora"));
    velmora::TApplication application(argc, argv);
    velmora::InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    velmora::RequireDerivedFormResource = true;
    velmora::Application->Initialize();
    velmora::Application->CreateForm(velmora::Form1,
                                     [&options](velmora::TForm1& form) { form.startOptions = options; });
    new FirstPaintQuit(velmora::Form1);
    velmora::Application->Run();
    return 0;
}
