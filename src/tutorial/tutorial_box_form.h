#pragma once
// The tutorial box: a framed panel laid over the sheet that shows a step's
// rich text, up to four buttons, two guide arrows and link lines. While the
// tutorial editor is open its text can be typed into and the box dragged.
// The arrows are given in pixels from the box's top left corner but are drawn
// over the whole main window, so that an arrow leaving the box can end on the
// control it points at (a palette button, a toolbar button) without the box
// having to cover that control.
#include <QFrame>
#include <QLineF>
#include <QList>
#include <QPointer>
#include <array>

class QPushButton;

namespace pf {

class RichTextBox;
class TutArrowLayer;
struct TutorialStep;

class TutorialBoxForm : public QFrame {
    Q_OBJECT
public:
    explicit TutorialBoxForm(QWidget* drillArea);
    ~TutorialBoxForm() override;

    // A line control: element 1 of an arrow is its shaft, 2 and 3 its head.
    struct LineControl {
        bool visible = false;
        QLineF line;
        int width = 2;
    };

    RichTextBox* TutorialBoxText = nullptr;
    QPushButton* TutBackBut = nullptr;
    QPushButton* TutCancelBut = nullptr;
    QPushButton* TutContBut = nullptr;
    QPushButton* TutMenuBut = nullptr;
    QFrame* TutBorderBox = nullptr;
    std::array<LineControl, 4> TutLine1, TutLine2;  // elements 1..3

    // Steps 3 to 6 of the layout of a step: place, text, buttons, arrows,
    // then the opening (animated with its sound when `animate`).
    void LayOut(const TutorialStep& step, bool editor);
    void CalcArrows();
    // The visible strokes of both arrows, in the box's own pixels.
    QList<LineControl> VisibleStrokes() const;

signals:
    // The editor's drag ended with the box at this place.
    void BoxMoved(int left, int top);
    // The pointer is over the text at this height (twips), for the editor.
    void TextPointerAt(int yTwips);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void UpdateArrows();
    void TextPointerMoved(int yTwips);
    void TextReleased(int yTwips);
    void Open(const TutorialStep& step, bool animate);

    friend class TutArrowLayer;
    QPointer<TutArrowLayer> arrows_;  // where the arrows are drawn; none for a box alone
    int pressX_ = 0, pressY_ = 0;     // where the editor's drag of the box took hold
};

// The arrows of the box, drawn over the whole main window above its toolbar,
// sheet and palette; the pointer goes through to the controls beneath. The
// main window makes it over itself and keeps it its own size.
class TutArrowLayer : public QWidget {
public:
    TutArrowLayer(QWidget* window, TutorialBoxForm* box);
    // The box is going: its last events, sent while it is torn down, find none.
    void LoseBox() { box_ = nullptr; }
    // Shown, on top, while the box is seen and shows strokes; hidden otherwise,
    // also while a panel of the drill area (the sheet's cover) lies over the box.
    void Follow();

protected:
    void paintEvent(QPaintEvent*) override;
    // The box's neighbours in the drill area shown, hidden or raised over it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<TutorialBoxForm> box_;
};

// The tutorial's box on the main window's drill area: made once by the window
// as it builds its controls; TheTutorialBox answers null before that and once
// the window is gone.
TutorialBoxForm* MakeTutorialBox(QWidget* drillArea);
TutorialBoxForm* TheTutorialBox();

}  // namespace pf
