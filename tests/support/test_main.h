#pragma once

// Test programs hold the tests of one folder; each test class registers itself here and
// ctest runs one class per process: `<program> <test name> [Qt Test options]`.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtTest/QTest>

#include <memory>

namespace solvanta::testing {

using TestRun = int (*)(int argc, char **argv);

// Registers a test under the base name of its file ("tst_routes").
bool registerTest(const char *file, TestRun run);

template<class TestObject, class App>
int runTest(int argc, char **argv, const char *file)
{
    QTest::Internal::callInitMain<TestObject>();
    App app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
    QTest::setMainSourcePath(file);
    return QTest::qExec(&test, argc, argv);
}

} // namespace solvanta::testing

#define SOLVANTA_TEST_WITH(TestObject, App) \
    namespace { \
    const bool registered##TestObject = solvanta::testing::registerTest(__FILE__, [](int argc, char **argv) { \
        return solvanta::testing::runTest<TestObject, App>(argc, argv, __FILE__); \
    }); \
    }

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN.
#define SOLVANTA_TEST(TestObject) SOLVANTA_TEST_WITH(TestObject, QGuiApplication)
#define SOLVANTA_GUILESS_TEST(TestObject) SOLVANTA_TEST_WITH(TestObject, QCoreApplication)
