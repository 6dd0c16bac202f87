#include "dorvane_u1.h"
#include "tapplication.h"
#include "translations.h"

#include <QLocale>

int main(int argc, char* argv[])
{
    velmora::TApplication application(argc, argv);
    velmora::InstallTranslations(QStringLiteral(":/i18n/velmora"), QLocale::system().uiLanguages());
    velmora::RequireDerivedFormResource = true;
    velmora::Application->Initialize();
    velmora::Application->CreateForm(velmora::Form1);
    velmora::Application->Run();
    return 0;
}
