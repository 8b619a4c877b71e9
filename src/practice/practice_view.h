#pragma once
// The practice controls of the main window as the practice plans reach them (a
// typed view, core/views.h): the page and section labels, the page map of
// three sections between its two arrows, the load buttons of an empty
// section, the practice title and the section-header box. Null until the main
// window installs it.
class QCheckBox;
class QLabel;
class QWidget;

namespace pf {

enum class PageArrow { Left, Right };

class PracticeView {
public:
    virtual ~PracticeView() = default;
    virtual QLabel* PageLabel() { return nullptr; }
    virtual QLabel* SectionLabel() { return nullptr; }
    virtual QLabel* PageMapSection(int n) { return nullptr; }  // Section(1..3)
    virtual QLabel* PageMapArrow(PageArrow side) { return nullptr; }  // LeftArrow, RightArrow
    virtual QWidget* LoadDrillButton() { return nullptr; }     // LoadDrillInSeq
    virtual QWidget* LoadTemplateButton() { return nullptr; }  // LoadTemplInSeq
    virtual QLabel* PracticeTitle() { return nullptr; }        // PractTitle
    virtual QCheckBox* SectionHeaderBox() { return nullptr; }  // HeadSectOn
};

}  // namespace pf
