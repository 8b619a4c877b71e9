#pragma once
// The tutorial gate in tests: a tutorial step on show that allows only the
// given pairs (every other gated action is refused), the reports the handlers
// make, and a tutorial that ends at its first wait.
#include "tutorial/tutorial_player.h"

#include <QStringList>
#include <QTimer>
#include <utility>

namespace pf::test {

// While it lives, a tutorial plays and its step allows only these two pairs;
// (999, 0) first allows nothing.
class TutorialStepOnShow {
public:
    explicit TutorialStepOnShow(std::pair<int16_t, int16_t> first = {kTutNothingAllowed, 0},
                                std::pair<int16_t, int16_t> second = {kTutNothingAllowed, 0}) {
        gTutorialOn = true;
        SetTutAllowed(first.first, first.second, second.first, second.second);
        ClearTutEvent();
        OpenTutWaitPass();
    }
    ~TutorialStepOnShow() {
        gTutorialOn = false;
        SetTutAllowed(0, 0, 0, 0);
        OpenTutWaitPass();
    }
};

// The reports the handlers make while it lives, as "TutReturnMode 110 0".
class TutorialReports {
public:
    QStringList calls;
    TutorialReports() {
        SetTutReportListener([this](const char* kind, int16_t code, int16_t sub) {
            calls << QString("%1 %2 %3").arg(QLatin1String(kind)).arg(code).arg(sub);
        });
    }
    ~TutorialReports() { SetTutReportListener({}); }
};

// While it lives, a tutorial that starts notes the step it waits at first and
// leaves for its menu at once (a scripted menu closes the tutorial).
class TutorialEndsAtFirstWait {
public:
    QList<int> steps;
    TutorialEndsAtFirstWait() {
        TutWaitHook() = [this](int16_t step) {
            steps << step;
            QTimer::singleShot(0, [] { PostTutEvent(kTutMenu); });
        };
    }
    ~TutorialEndsAtFirstWait() { TutWaitHook() = {}; }
};

}  // namespace pf::test
