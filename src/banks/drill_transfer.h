#pragma once
// The drill transfer window between two banks and the drill-collection
// composer (not built yet: see drill_transfer_standin.cpp).
namespace pf {

// Shows the transfer window without blocking the main window.
void ShowDrillDBTransfer();
// Shows the composer of a drill collection.
void ShowCreatePackage();

}  // namespace pf
