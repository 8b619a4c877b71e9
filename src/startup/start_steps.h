#pragma once
// What the files of the start share, and no one else.
#include <QString>

namespace pf {

// In the diagnostic mode the splash names each finished step.
void SplashCaption(const QString& text);

}  // namespace pf
