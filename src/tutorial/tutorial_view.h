#pragma once
// The tutorial box of the main window's sheet (a typed view, core/views.h).
// The main window creates the box on its drill area and installs the view;
// until then there is no box and laying it out does nothing.
namespace pf {

class TutorialBoxForm;

class TutorialView {
public:
    virtual ~TutorialView() = default;
    virtual TutorialBoxForm* Box() { return nullptr; }  // TutorialBox
};

}  // namespace pf
