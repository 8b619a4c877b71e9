#pragma once
// The product's picture and version caption, shown by the splash and the About box.
#include <QPixmap>
#include <QString>

namespace pf {

// "version 4.17c": the version with two decimals in the user's number format.
QString VersionCaption();
// The product picture, drawn here.
QPixmap ProductPicture(int width, int height, bool withTitle = true);

}  // namespace pf
