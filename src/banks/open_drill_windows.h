#pragma once
// The drill-open window kept open beside the main window: which of the four is
// open, bringing it forward, refreshing its list, closing it, and reopening at
// start-up the one that was open when the program last ended.
#include <cstdint>
#include <functional>

namespace pf {

// Window numbers.
constexpr int16_t kOuvrirExercice = 1;
constexpr int16_t kOuvrirExerciceComp = 2;
constexpr int16_t kOuvrirListAll = 3;
constexpr int16_t kOuvrirListAllComp = 4;

// The four windows as the drill banks provide them.
class DrillOpenWindows {
public:
    virtual ~DrillOpenWindows() = default;
    virtual void ShowModeless(int16_t kind) = 0;  // owned by the main window
    virtual void GiveFocus(int16_t kind) = 0;
    virtual void RefreshList(int16_t kind) = 0;   // OuvrirListAll with ToFile False
    virtual void Unload(int16_t kind) = 0;
    virtual void TickKeepOpen(int16_t kind) = 0;
    // Place (twips) and keep-open box (0 or 1) of window kind; false when it
    // is not loaded.
    virtual bool WindowState(int16_t kind, float& left, float& top, int16_t& keep) = 0;
};
void SetDrillOpenWindows(DrillOpenWindows* windows);
void SetOpenWinEventPump(std::function<void()> processEvents);

void OpenIsOpen(int16_t& kind);
void OpenWinFocus(int16_t kind);
void UpdateOpenWin();
void CloseOpenWin();
void OpenWinOpened();
bool OpenWinState(int16_t kind, float& left, float& top, int16_t& keep);

// The open drill-open window closed while something needs the room, and opened
// again afterwards as it was, its Keep open box too, unless another has been
// opened meanwhile.
struct OpenWinPutAway {
    int16_t kind = 0;  // 0: none was open
    int16_t keep = 0;
};
OpenWinPutAway PutOpenWinAway();
void BringOpenWinBack(const OpenWinPutAway& away);

}  // namespace pf
