#pragma once
// Parts of a test that must run in a process of their own (under a memory
// limit, or to be killed at any moment): the test executable starts itself
// again with "--child <name> <arguments>", and its main hands such a start to
// the child function of that name instead of running the tests.
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <cstring>
#include <map>
#include <string>

namespace pf::test {

// A child part: gets its arguments, answers the process's exit code. It runs
// before any Qt application object exists, so it makes its own.
using ChildMain = int (*)(int argc, char** argv, const QStringList& arguments);

inline std::map<std::string, ChildMain>& ChildParts() {
    static std::map<std::string, ChildMain> parts;
    return parts;
}

struct RegisterChild {
    RegisterChild(const char* name, ChildMain part) { ChildParts()[name] = part; }
};

// Starts the child part `name` of this executable; the process is not waited for.
inline void StartChild(QProcess& process, const QString& name, const QStringList& arguments) {
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{"--child", name} + arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
}

// Runs the named child part when the process was started as one; -1 otherwise.
inline int RunChildPart(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], "--child") != 0) return -1;
    const auto part = ChildParts().find(argv[2]);
    if (part == ChildParts().end()) return 3;
    QStringList arguments;
    for (int i = 3; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return part->second(argc, argv, arguments);
}

}  // namespace pf::test

// QTEST_MAIN, with the child parts.
#define PF_TEST_MAIN_WITH_CHILDREN(TestObject)                                 \
    int main(int argc, char* argv[]) {                                         \
        if (const int child = pf::test::RunChildPart(argc, argv); child >= 0) \
            return child;                                                      \
        QTEST_MAIN_SETUP()                                                     \
        TestObject tc;                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                             \
        return QTest::qExec(&tc, argc, argv);                                  \
    }
