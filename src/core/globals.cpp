/*
 * Defines the previous run's version and the single import slot.
 */
#include "core/globals.h"

namespace pf {

float gLastRunVersion = 0;
QueuedImport gQueuedImport;

}  // namespace pf
