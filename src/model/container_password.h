#pragma once
#include <QString>

namespace pf {

// Sets its argument to the password of every drill, practice, exchange and
// backup container. Nothing may show, log or store it.
void GZP(QString& password);

}  // namespace pf
