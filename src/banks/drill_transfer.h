#pragma once
// The windows of drill transfers between banks and of drill collections, as
// the main window's commands open them.
namespace pf {

// DrillDBTransfer, the bank transfer window: modeless, owned by the main
// window; a second request brings it to the front.
void ShowDrillDBTransfer();
// CreatePackage, the drill collection composer: modal.
void ShowCreatePackage();

}  // namespace pf
