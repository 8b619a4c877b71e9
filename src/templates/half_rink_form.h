#pragma once
// HalfRinkTrans: the warning shown before a drill goes onto a half-rink
// template, with the choice not to be warned again.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pf {

class HalfRinkTransForm : public QDialog {
public:
    HalfRinkTransForm(QWidget* parent, int16_t newKind);
    // OK was chosen (Cancel, or a window closed any other way, gives up).
    bool GoesOn() const { return goesOn_; }
    QLabel* Label1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Cancel = nullptr;

private:
    void Answer(bool goOn);
    bool goesOn_ = false;
};

}  // namespace pf
