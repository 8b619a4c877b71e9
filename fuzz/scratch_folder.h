#pragma once
// The scratch folder of a harness run: made in the system's temporary folder
// and held by a lock while the run lasts. Removed at a normal end; a run that
// ends on a finding, a timeout or a kill leaves it, and the next harness to
// start removes it. The temporary folder of the run (TMPDIR) is moved inside
// it, so that whatever the program makes there goes with it.
#include <QString>

namespace pf::fuzz {

QString ClaimScratchFolder();

}  // namespace pf::fuzz
