#pragma once
// ImportDrill: how the drills of an exchange file are imported, and into which
// bank when they are saved automatically.
#include "exchange/drill_import.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pf {

class ImportDrill : public QDialog {
public:
    explicit ImportDrill(QWidget* owner);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* DatabaseName = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Importer = nullptr;
    QPushButton* Annuler = nullptr;

    void Form_Activate();
    void OptionDisplay_Click();
    void Option3_Click();
    void DatabaseName_Click();
    void Importer_Click();
    void Annuler_Click();
    // The option the window was closed with; kImportCancelled until Importer.
    DrillImportOption Option() const { return option_; }

private:
    void HideDBStuff();
    void ShowDBStuff();
    DrillImportOption option_ = kImportCancelled;
};

}  // namespace pf
