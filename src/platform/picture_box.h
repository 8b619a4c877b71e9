#pragma once
// A picture box on screen: a widget that shows the persistent image of a
// RasterBox, painted with its back colour where the image does not reach.
#include "platform/box_canvas.h"

#include <QWidget>

namespace pf {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    RasterBox& Canvas() { return canvas_; }
    // Shows a picture from elsewhere (an imaging control's Picture).
    void SetPicture(const QImage& picture);
    // Fills the box with one colour (colour number), as a colour sample does.
    void SetBackColor(int32_t color);
    QImage Picture() const { return canvas_.Picture(); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RasterBox canvas_;
};

}  // namespace pf
