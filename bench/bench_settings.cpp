// The settings store read and written afresh on every access: one value read
// from, and one written into, a store file of 1,000 to 100,000 values (an
// older program's store holds many). The read is one pass over the file.
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pf;

namespace {

const QString kPrefs = "HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\";

struct Store {
    QTemporaryDir dir;
    explicit Store(int values) {
        SetStoreFolders(dir.path() + "/user", dir.path() + "/machine");
        QDir().mkpath(dir.path() + "/user");
        QByteArray text = "[Software]\r\n[Software\\Puckforge]\r\n[Software\\Puckforge\\UserPrefs]\r\n";
        for (int v = 0; v < values; ++v) text += "\"Value" + QByteArray::number(v) + "\"=\"" + QByteArray::number(v) + "\"\r\n";
        QFile file(dir.path() + "/user/HKEY_CURRENT_USER.reg");
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    ~Store() { SetStoreFolders(QString(), QString()); }
};

void BM_ReadOneValue(benchmark::State& state) {
    Store store(int(state.range(0)));
    for (auto _ : state) {
        if (!RegRetrieve(kPrefs, "Value" + QString::number(state.range(0) - 1)).ok())
            state.SkipWithError("the value was not read");
    }
}
BENCHMARK(BM_ReadOneValue)->Arg(1000)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteOneValue(benchmark::State& state) {
    Store store(int(state.range(0)));
    for (auto _ : state) {
        if (RegAdd(kPrefs, "Written", "1") != "OK") state.SkipWithError("the value was not written");
    }
}
BENCHMARK(BM_WriteOneValue)->Arg(1000)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
