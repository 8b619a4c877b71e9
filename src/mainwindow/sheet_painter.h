#pragma once
// A picture of the sheet as the main window's controls show it: the fields,
// rule lines, description, category arrows, rink box and "made with" label.
// Used for page pictures of the work area and to look at a layout.
#include "mainwindow/work_area_redisplay.h"

#include <QImage>

namespace pf {

// The sheet at pixelsPerUnit pixels a sheet unit, the rink picture placed in the rink box.
QImage PaintSheet(const WorkAreaWindow& window, const QImage& rinkPicture, double pixelsPerUnit,
                  uint32_t backColor = 0xFFFFFF);

}  // namespace pf
