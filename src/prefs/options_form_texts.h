#pragma once
// The texts of the preferences window in its two languages, one row a control.
#include <QList>

namespace pf {

struct OptionsText {
    const char* control;  // the control's given name; "%1" stands for the elements 1..count
    const char* french;
    const char* english;
    bool toolTip = false;  // the row sets the tooltip, not the caption
    int count = 0;         // for control arrays: how many elements share the text
};

const QList<OptionsText>& OptionsTexts();
// Tab captions 1..7 (entry 0 unused).
const char* OptionsTabCaption(int tab, bool french);

}  // namespace pf
