#include "model/container_password.h"

namespace pf {

// The password is a build setting, compiled into this file only.
void GZP(QString& password) { password = QStringLiteral(PUCKFORGE_CONTAINER_PASSWORD); }

}  // namespace pf
