#pragma once
// The main window's sheet as printing reaches it (a typed view, core/views.h):
// the practice table's picture for the printed practice header, and the
// sheet's width for the notes beside a printed rink. The main window installs
// it; until then there is no table and the sheet has its designed width.
#include <QImage>

namespace pf {

class PrintSheetView {
public:
    virtual ~PrintSheetView() = default;
    // The practice table as a picture; null while there is none.
    virtual QImage PracticeTablePicture() { return {}; }
    // The sheet's width on screen in pixels; 0 while there is none.
    virtual int SheetWidth() { return 0; }
};

}  // namespace pf
