/*
 * Defines the shared paths, last-used folders and labels, initially empty.
 */
#include "core/program_files.h"

namespace pf {

ProgramPaths gPaths;
QString gLastUsedExpDir, gLastUsedImpDir, gLastUsedImageDir, gLastUsedLogoDir;
FileKindLabels gFileLabels;

}  // namespace pf
