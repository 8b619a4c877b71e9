#pragma once
// The practice controls of the main window as the practice plans drive them (a
// typed view, core/views.h): the page and section labels, the page map of
// three sections between its two arrows, the load buttons of an empty
// section, the practice title and the section-header box. Until the main
// window installs it every call does nothing.
#include <QImage>
#include <QString>

namespace pf {

class PracticeView {
public:
    virtual ~PracticeView() = default;
    // The two arrows of the page map at the height of the shown section.
    virtual void PlacePageMapArrows(int top) {}
    // "Page # page" and "Section # section".
    virtual void ShowPageAndSection(int page, int section) {}
    // Page-map section n (1..3) at the height, hidden at height 0; a null
    // picture leaves the one it shows.
    virtual void SetPageMapSection(int n, int height, const QImage& picture) {}
    // The two load buttons of an empty section, at their places on the sheet.
    virtual void ShowLoadButtons() {}
    // The practice's name as its title, and whether section headers are shown.
    virtual void ShowPracticeTitle(const QString& name, bool sectionHeaders) {}
};

}  // namespace pf
