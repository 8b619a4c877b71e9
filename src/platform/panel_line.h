#pragma once
// A line of a panel, as a frame shaped HLine or VLine: its whole rectangle is
// filled in the text colour while it has a line width (none draws nothing), so
// that a line one point thick shows whole at every screen scale, where the
// frame's own centred line falls between pixels and breaks into stubs.
#include <QFrame>
#include <QPainter>

namespace pf {

class PanelLine : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        if (lineWidth() == 0) return;
        QPainter(this).fillRect(rect(), palette().color(foregroundRole()));
    }
};

}  // namespace pf
