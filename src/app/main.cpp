#include "dorvane_u1.h"
#include "tapplication.h"

int main(int argc, char* argv[])
{
    velmora::TApplication application(argc, argv);
    velmora::RequireDerivedFormResource = true;
    velmora::Application->Initialize();
    velmora::Application->CreateForm(velmora::Form1);
    velmora::Application->Run();
    return 0;
}
