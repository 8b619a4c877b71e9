#pragma once
// The goal pictures of the templates folder, drawn by the program itself.
#include <QString>

namespace pf {

// Draws each of the sixteen goal pictures (four sides, colour and black and
// white, ice and rink hockey) that is missing from <programFolder>/Templates/bmp.
// Pictures already there are kept.
void WriteMissingGoalPictures(const QString& programFolder);

}  // namespace pf
