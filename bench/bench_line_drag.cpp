// Dragging a line on the real window's rink in a fully loaded sequence (50
// lines with zones and 200-point free-hand strokes, 100 objects with 46 texts):
// 1,000 pointer moves, each a mouse event to the rink box and the repaint it
// asks for: the posted events handled as the event loop handles them, which
// paints the part of the rink box the move asked for into the window. After
// the moves the window must show what a full repaint of the box shows.
// Reported: the median and the 95th percentile of one move.
#include "../tests/mainwindow/main_form_fixture.h"
#include "../tests/render/drill_scene.h"
#include "editor/editor_state.h"
#include "workarea/rink_services.h"
#include "platform/picture_box.h"
#include "render/goal_pictures.h"
#include "widgets_main.h"

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace pf;

namespace {

constexpr int16_t kSlot = 31;

void PutLine(int n, int16_t type, int16_t end, int16_t width, const std::vector<int16_t>& xy) {
    auto& l = gLines[kSlot][n];
    l.fill(0);
    l[kLineType] = type;
    l[kLineEndType] = end;
    l[kLineWidth] = width;
    int c = kLineFirstPoint;
    for (int16_t v : xy) l[c++] = v;
    l[c] = kEndMark;
}

// Line 1 is the one dragged: 34 points, the longest a line of segments holds.
void LoadSequence() {
    for (auto& l : gLines[kSlot]) l.fill(0);
    for (int n = 3; n <= kMaxObjects; ++n) gObjects[kSlot][n].fill(0);
    std::vector<int16_t> zigzag;
    for (int k = 0; k < 34; ++k) {
        zigzag.push_back(int16_t(30 + 11 * k));
        zigzag.push_back(int16_t(k % 2 ? 90 : 120));
    }
    PutLine(1, 1, 1, 2, zigzag);
    int n = 2;
    for (int z = 0; z < 4; ++z, ++n) {
        PutLine(n, 8, 0, int16_t(20 + 5 * z), {int16_t(40 + 90 * z), 30, int16_t(90 + 90 * z), 40});
        gCurrentSlot = kSlot;
        gLineNo = int16_t(n);
        RinkDraw dc = RinkContext();
        GenHighlightLines(dc);
    }
    const int16_t freeHand[] = {51, 52, 53, 54, 56, 59, 60};
    for (int k = 0; k < 12; ++k, ++n) {
        PutLine(n, freeHand[k % 7], 1, 2, {});
        gLines[kSlot][n][kLineFirstPoint] = kEndMark;
        gFreeLinePoints[kSlot][n] = test::WavyPoints(30 + 8 * k, 20 + 14 * k, 200, 1.5f, 8.0f);
    }
    const int16_t straight[] = {1, 2, 3, 4, 5, 6, 7, 9, 10};
    for (int k = 0; n <= 50; ++k, ++n)
        PutLine(n, straight[k % 9], int16_t(1 + k % 6), int16_t(1 + k % 3),
                {int16_t(20 + 11 * k), 190, int16_t(60 + 11 * k), 150, int16_t(40 + 11 * k), 110,
                 int16_t(80 + 11 * k), 70});
    const int16_t kinds[] = {1, 3, 4, 5, 7, 8, 9, 10, 17};
    int o = 3;
    for (int k = 0; o <= 54; ++k, ++o) {
        auto& ob = gObjects[kSlot][o];
        const int16_t x = int16_t(25 + (k * 37) % 400), y = int16_t(25 + (k * 23) % 170);
        ob[kObjType] = kinds[k % 9];
        ob[kObjX] = x;
        ob[kObjY] = y;
        ob[kObjSize] = int16_t(1 + k % 3);
        ob[kObjChar1] = int16_t('A' + k % 26);
        ob[kObjBoxLeft] = int16_t(x - 5), ob[kObjBoxTop] = int16_t(y - 5);
        ob[kObjBoxRight] = int16_t(x + 5), ob[kObjBoxBottom] = int16_t(y + 5);
    }
    for (int t = 5; o <= 100; ++t, ++o) {
        auto& ob = gObjects[kSlot][o];
        const int16_t x = int16_t(10 + (t * 53) % 380), y = int16_t(10 + (t * 29) % 190);
        ob[kObjType] = 11;
        ob[kObjX] = x;
        ob[kObjY] = y;
        ob[kObjTextNo] = int16_t(t);
        ob[kObjFontSize] = 800;
        ob[kObjBoxLeft] = x, ob[kObjBoxTop] = y;
        ob[kObjBoxRight] = int16_t(x + 30), ob[kObjBoxBottom] = int16_t(y + 12);
        gObjectTexts[kSlot][t][kTextFontName] = "Arial";
        gObjectTexts[kSlot][t][kTextBody] = "Texte " + QString::number(t);
    }
}

void SendMove(QWidget* rink, QPointF at, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, at, rink->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(rink, &move);
}

void SendButton(QWidget* rink, QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, rink->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rink, &event);
}

void BM_LineDragMove(benchmark::State& state) {
    test::FormFixture f;
    WriteMissingGoalPictures(f.stores.home());
    f.form->show();
    int16_t slot = kSlot;
    OpenDrillTempl(slot, "Patron Exerc #2_Couleur.pft", TemplateUse::NewSheet, false);
    // The work area shown with the rink's defaults: until then the rink box is
    // hidden, disabled and a pixel wide, and takes no press.
    ApplyRinkDefaults(slot, true);
    LoadSequence();
    ResetEditorState();
    f.Request(c_ModeIdle);
    RedrawRink();
    QApplication::processEvents();
    QWidget* rink = f.form->SheetRinkBox();
    if (!rink->isVisible() || !rink->isEnabled()) {
        state.SkipWithError("the rink box is not shown");
        return;
    }
    // Press on the zigzag line between its points, where nothing else lies, then drag it about.
    QPointF grab;
    for (int k = 0; k < 33 && grab.isNull(); ++k) {
        const auto& l = gLines[kSlot][1];
        const int x = (l[7 + 2 * k] + l[9 + 2 * k]) / 2, y = (l[8 + 2 * k] + l[10 + 2 * k]) / 2;
        EditState kind = c_ModeNone;
        int16_t number = 0;
        CheckSomethingClicked(int16_t(x), int16_t(y), kind, number);
        if (kind == c_ModeLineSelected && number == 1 && RinkWork().gHandleHit == 0) grab = QPointF(x, y);
    }
    SendButton(rink, QEvent::MouseButtonPress, grab);
    if (gEditState != c_ModeLineSelected || gSelectedNo != 1) {
        state.SkipWithError("the press did not select the line");
        return;
    }
    SendMove(rink, grab + QPointF(1, 0), Qt::LeftButton);
    std::vector<double> micros;
    micros.reserve(1000);
    int k = 0;
    for (auto _ : state) {
        const QPointF at = grab + QPointF(1 + k % 40, (k / 40) % 20);
        ++k;
        const auto start = std::chrono::steady_clock::now();
        SendMove(rink, at, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const auto shown = [&] {
        auto* screen = dynamic_cast<QImage*>(f.form->backingStore()->paintDevice());
        return screen ? screen->copy(QRect(rink->mapTo(f.form.get(), QPoint(0, 0)), rink->size())) : QImage();
    };
    const QImage asked = shown();
    rink->repaint();
    if (asked.isNull() || asked != shown()) {
        state.SkipWithError("the window does not show what a full repaint of the rink box shows");
        return;
    }
    SendButton(rink, QEvent::MouseButtonRelease, grab);
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
    state.counters["state_after"] = int(gEditState);
}
BENCHMARK(BM_LineDragMove)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return pf::bench::RunWithWidgets(argc, argv); }
