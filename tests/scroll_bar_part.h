#pragma once
// Where a part of a scroll bar lies, for input that lands on it (the tests'
// clicks and the fuzzing walk of the window's commands).
#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace pf::test {

// A part of a scroll bar (its down arrow, the page below the thumb), in the
// bar's own pixels, as its style draws it.
inline QPoint ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    const QRect r = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    return r.center();
}

}  // namespace pf::test
