// The processor time the tutorial player takes while it waits for the user: a
// step of the shipped script is shown on the main window and nothing happens
// for a quarter of a second, then Continue is clicked. The counter cpu_pct is
// the process's processor time over the wall time of the waits, in percent of
// one core (the goal is under 2). The baseline is the same wait by a loop that
// polls the events without pause.
#include "../tests/mainwindow/main_form_fixture.h"
#include "tutorial/tutorial_box_form.h"
#include "widgets_main.h"
#include "brief_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace pf;

namespace {

constexpr int kWaitMs = 250;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_PlayerWaitingForTheUser(benchmark::State& state) {
    test::FormFixture f{2};
    gPaths.TutorialFile = ProgramFolder() + "/PFtut_En.ptu";
    f.form->show();
    auto* box = qobject_cast<TutorialBoxForm*>(f.form->Ctl("TutorialBox"));
    double cpu = 0, wall = 0;
    QElapsedTimer clock;
    double cpuAtStart = 0;
    TutWaitHook() = [&](int16_t) {
        clock.start();
        cpuAtStart = ProcessCpuSeconds();
        QTimer::singleShot(kWaitMs, [&] {
            cpu += ProcessCpuSeconds() - cpuAtStart;
            wall += double(clock.nsecsElapsed()) * 1e-9;
            box->TutContBut->click();
        });
    };
    for (auto _ : state) TutStart(102);  // the last step of the introduction: Continue ends it
    TutWaitHook() = {};
    state.counters["cpu_pct"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_PlayerWaitingForTheUser)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(8));

void BM_BaselinePollingWait(benchmark::State& state) {
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double start = ProcessCpuSeconds();
        while (clock.elapsed() < kWaitMs) QCoreApplication::processEvents();
        cpu += ProcessCpuSeconds() - start;
        wall += double(clock.nsecsElapsed()) * 1e-9;
    }
    state.counters["cpu_pct"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_BaselinePollingWait)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(4));

}  // namespace

int main(int argc, char** argv) { return pf::bench::RunWithWidgets(argc, argv); }
