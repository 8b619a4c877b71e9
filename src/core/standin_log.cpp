/*
 * Keeps one call list for the whole program, made on first use.
 */
#include "core/standin_log.h"

namespace pf {

QStringList& StandInCalls() {
    static QStringList calls;
    return calls;
}

}  // namespace pf
