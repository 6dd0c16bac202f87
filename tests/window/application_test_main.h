#pragma once

#include "tapplication.h"

#include <QTest>

// QTEST_MAIN for tests of forms: CreateForm needs the program's application object, which
// takes the place of the QApplication that QTEST_MAIN would make.
#define VELMORA_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        velmora::TApplication application(argc, argv);                                                                 \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
