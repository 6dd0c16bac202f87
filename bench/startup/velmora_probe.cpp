// The program's own start-up, as main.cpp runs it, ended at the window's first paint.
#include "dorvane_u1.h"
#include "first_paint.h"
#include "program.h"

int main(int argc, char* argv[])
{
    return velmora::StartProgram(argc, argv, [] { new FirstPaintQuit(velmora::Form1); });
}
