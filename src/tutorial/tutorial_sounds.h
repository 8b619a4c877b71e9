#pragma once
// The short sounds of the program folder that the tutorial box, the start-up
// chooser, the practice table and the page pictures play, each without waiting
// for its end.
namespace pf {

void PlayClickSound();      // click.WAV
void PlayFlexClearSound();  // FlexClear.WAV

}  // namespace pf
