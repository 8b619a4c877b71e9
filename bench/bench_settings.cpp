// The settings store: one value read from, and one written into, a store file
// of 1,000 to 100,000 values (an older program's store holds many); and the
// reads of a start, every preference once, from such a file or from one that
// holds a value of megabytes (a text pasted into a setting). A file is parsed
// once while it does not change on disk; a write rewrites it whole.
#include "platform/registry.h"
#include "platform/store_cache.h"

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
    // `values` short values, and one of `bigValueBytes` when not 0.
    explicit Store(int values, qsizetype bigValueBytes = 0) {
        SetStoreFolders(dir.path() + "/user", dir.path() + "/machine");
        QDir().mkpath(dir.path() + "/user");
        QByteArray text = "[Software]\r\n[Software\\Puckforge]\r\n[Software\\Puckforge\\UserPrefs]\r\n";
        for (int v = 0; v < values; ++v) text += "\"Value" + QByteArray::number(v) + "\"=\"" + QByteArray::number(v) + "\"\r\n";
        if (bigValueBytes > 0) text += "\"Pasted\"=\"" + QByteArray(bigValueBytes, 'x') + "\"\r\n";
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

// What a start reads: some 200 preferences, each once, the first one from a
// store this program has not read yet.
constexpr int kStartReads = 200;

void StartReads(benchmark::State& state, int values, qsizetype bigValueBytes) {
    Store store(values, bigValueBytes);
    for (auto _ : state) {
        ForgetStoreFiles();
        for (int v = 0; v < kStartReads; ++v)
            if (!RegRetrieve(kPrefs, "Value" + QString::number(v)).ok()) state.SkipWithError("a value was not read");
    }
}

void BM_StartReads(benchmark::State& state) { StartReads(state, int(state.range(0)), 0); }
BENCHMARK(BM_StartReads)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same beside one value of state.range(0) megabytes.
void BM_StartReadsBesideABigValue(benchmark::State& state) {
    StartReads(state, kStartReads, qsizetype(state.range(0)) * 1024 * 1024);
}
BENCHMARK(BM_StartReadsBesideABigValue)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
