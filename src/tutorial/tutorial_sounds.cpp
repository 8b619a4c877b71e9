/*
 * Each function hands a fixed file name to PlayProgramSound.
 */
#include "tutorial/tutorial_sounds.h"

#include "platform/sound.h"

namespace pf {

void PlayClickSound() { PlayProgramSound("click.WAV"); }
void PlayFlexClearSound() { PlayProgramSound("FlexClear.WAV"); }

}  // namespace pf
