#pragma once
// The busy gate: gBusy is raised while the window reconfigures, redraws,
// prints, waits...; a gated handler does nothing then. Read it directly;
// change it only through these.
namespace pf {

extern bool gBusy;

// Raises gBusy, or lowers it, whatever it was: for a stretch that ends where
// it began, as the start-up's.
void BeginBusy();
void EndBusy();
// Gives gBusy back a value kept before a stretch that may have changed it.
void RestoreBusy(bool before);

// What a busy scope leaves behind: the value gBusy had, or gBusy lowered.
enum class BusyAfter { Restored, Lowered };

// While one lives gBusy is raised; however the scope ends, gBusy is given its
// earlier value back, or is lowered.
class BusyScope {
public:
    explicit BusyScope(BusyAfter after = BusyAfter::Restored);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool before_;
    BusyAfter after_;
};

}  // namespace pf
