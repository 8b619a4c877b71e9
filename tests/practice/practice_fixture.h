#pragma once
// A scratch program folder with the drill store and the practice globals reset,
// scripted dialogs, no minimum waits; and small builders of practice layouts
// written as a string of codes.
#include "core/edit_state.h"
#include "core/language.h"
#include "model/drill_fixture.h"
#include "model/practice_tables.h"
#include "practice/practice_header_box.h"

#include <QStringList>

namespace pf::test {

class PracticeWorkspace {
public:
    PracticeWorkspace() {
        SetPracticeWaits(false);
        gLanguage = 2;
        gEditState = c_ModePractice;
        gCurrentSection = 1;
        gCurrentSlot = 1;
        gPractHeaderOn = gPractHeaderBoxes = gHeadSectOn = 0;
        gPracticeChanged = 0;
        gPracticeName.clear();
        gPractNeedsTitle = 0;
        gPracticeCount = 0;
        gNextPractNum = 0;
        ResetPractList(50);
        CreateHeaderTables();
    }
    ~PracticeWorkspace() {
        SetPracticeWaits(true);
        gLanguage = 1;
    }
    DrillWorkspace drills;
};

// Sections from 1 on, each "code/size" (size 0 when left out), separated by
// blanks: "1/1 1/2 91 2/1". A code of 1 to 90 gets a title naming its section.
inline void Layout(const QString& layout) {
    const QStringList cells = layout.split(' ', Qt::SkipEmptyParts);
    for (int s = 1; s <= 30; ++s) {
        const QStringList parts = s <= cells.size() ? cells[s - 1].split('/') : QStringList{"0"};
        gFieldInts[s][0][kHeaderContent] = int16_t(parts[0].toInt());
        gFieldInts[s][0][kHeaderSize] = int16_t(parts.size() > 1 ? parts[1].toInt() : 0);
        const int code = parts[0].toInt();
        gFieldStrs[s][kRowTitle][kFieldText] = code >= 1 && code <= 90 ? QString("drill at %1").arg(s) : QString();
    }
}

// The codes of sections 1..n as "code/size" (size only when not 0).
inline QString Codes(int n) {
    QStringList cells;
    for (int s = 1; s <= n; ++s) {
        const int code = gFieldInts[s][0][kHeaderContent], size = gFieldInts[s][0][kHeaderSize];
        cells << (size != 0 ? QString("%1/%2").arg(code).arg(size) : QString::number(code));
    }
    return cells.join(' ');
}

inline QString TitleAt(int s) { return gFieldStrs[s][kRowTitle][kFieldText]; }

}  // namespace pf::test
