#pragma once
// Backup: the dialog that saves all drill banks and practice plans, the drill
// banks only or the practice plans only into one backup archive.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pf {

class Backup : public QDialog {
public:
    explicit Backup(QWidget* owner);

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1[3] = {};
    QPushButton* Command1 = nullptr;  // create
    QPushButton* Command2 = nullptr;  // cancel

    void Form_Load();
    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();
};

}  // namespace pf
