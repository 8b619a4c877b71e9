#pragma once
// A combo box that tells when its list is about to drop down, so the program
// can fill it afresh at that moment.
#include <QComboBox>
#include <functional>

namespace pf {

class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override {
        if (onDropDown) onDropDown();
        QComboBox::showPopup();
    }
};

}  // namespace pf
