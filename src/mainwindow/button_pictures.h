#pragma once
// The pictures of the toolbar, the palette buttons and the image lists, drawn
// by the program itself so that every face is clear at its size.
#include <QPixmap>
#include <QString>
#include <cstdint>

namespace pf {

// Toolbar image n of ImageList1 (1..20), 24 by 24.
QPixmap ToolbarPicture(int image);
// The face of a palette or panel button ("LineSelect(4)", "PractLoad"...), in
// the given language; a null pixmap for a control that has no picture.
QPixmap ButtonPicture(const QString& control, int16_t language, int width, int height);
// A swatch of a Windows colour value (&HBBGGRR) for the text-colour combo.
QPixmap ColourSwatch(int32_t colour);
// Picture n of MiscImageList (1 free hand, 2 straight line, 13 hand, 16 to 21
// backwards skating without and with a puck, 23 filter, 24 to 29 skating with
// a puck with and without its line, 30 and 31 the picture export button large
// and small, 32 to 35 puck, puck pile, ring, ring pile, 36 cone, 37 tire) and of
// WorkButImgList (21 load a file).
QPixmap MiscPicture(int n);
QPixmap WorkButPicture(int n);
// A direction image of the goal orientation picker (0 left, 1 right, 2 top,
// 3 bottom): the goal net seen from above with its mouth that way and an arrow.
QPixmap GoalDirectionPicture(int direction, int size);
// The text a letter button puts inside a circle or triangle.
QString LetterCaption(int index, int16_t language);

}  // namespace pf
