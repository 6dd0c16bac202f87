// The program's start-up sequence for a form class without a stored layout: it must end with
// the toolkit's report on stderr and a failure status, never reaching the event loop.
#include "formwithoutlayout.h"
#include "tapplication.h"

TFormWithoutLayout* FormWithoutLayout = nullptr;

int main(int argc, char* argv[])
{
    velmora::TApplication application(argc, argv);
    velmora::RequireDerivedFormResource = true;
    velmora::Application->Initialize();
    velmora::Application->CreateForm(FormWithoutLayout);
    velmora::Application->Run();
    return 0;
}
