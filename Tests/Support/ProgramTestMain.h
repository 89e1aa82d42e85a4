#pragma once
// QTEST_MAIN with the program's own application object, so that errors leaving
// an event handler reach its error handler as they do in the program.
#include <QtTest>

#include "Shell/MovarinApplication.h"

#define MOVARIN_TEST_MAIN(TestObject)            \
    int main(int argc, char* argv[]) {           \
        MovarinApplication app(argc, argv);      \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject test;                         \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&test, argc, argv);  \
    }
