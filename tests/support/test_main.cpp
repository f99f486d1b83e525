#include "test_main.h"

#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace solvanta::testing {

namespace {
std::map<std::string, TestRun> &registry()
{
    static std::map<std::string, TestRun> tests;
    return tests;
}
} // namespace

bool registerTest(const char *file, TestRun run)
{
    registry()[QFileInfo(QString::fromLocal8Bit(file)).completeBaseName().toStdString()] = run;
    return true;
}

} // namespace solvanta::testing

int main(int argc, char **argv)
{
    const auto &tests = solvanta::testing::registry();
    const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (found == tests.end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options]\ntests:", argv[0]);
        for (const auto &[name, run] : tests)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Qt Test reads its options after the program's name: the test's name leaves argv.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
