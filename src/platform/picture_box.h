#pragma once
// A picture box on screen: a widget that shows the persistent image of a
// RasterBox, painted with its back colour where the image does not reach.
#include "platform/box_canvas.h"

#include <QWidget>

namespace pf {

// Whole pixels a point on the widget's screen: 1, or 2 and up on a
// high-resolution one (a fraction is drawn at the next whole number).
int ScreenPixelRatio(const QWidget& widget);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    RasterBox& Canvas() { return canvas_; }
    // The box keeps the size it is given (a rink box): its pictures are shown
    // from their top left, and its scale is the size on screen. It draws at
    // the pixel ratio of its screen, so that it is sharp at every scale.
    void KeepSize();
    int ScreenRatio() const;
    // Shows a picture from elsewhere (an imaging control's Picture).
    void SetPicture(const QImage& picture);
    // Fills the box with one colour (colour number), as a colour sample does.
    void SetBackColor(int32_t color);
    QImage Picture() const { return canvas_.Picture(); }

signals:
    void Click();
    // The mouse and key events in the handlers' numbers (platform/virtual_keys.h):
    // button 1 left, 2 right, 4 middle (a move gives the buttons held), shift
    // 1 Shift, 2 Ctrl, 4 Alt, the point in the box's pixels.
    void MouseDown(int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);
    void KeyDown(int16_t keyCode, int16_t shift);
    // A drag passes over the box and is dropped on it; the drop is taken with
    // the link action, which the editor's drags read as "dropped on the rink".
    void DragOver(float x, float y);
    void Drop(float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RasterBox canvas_;
    bool keepSize_ = false;
};

}  // namespace pf
