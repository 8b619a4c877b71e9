#pragma once
// The splash window shown while the program starts: the product picture and the
// version; in the diagnostic mode its label shows each finished start-up step.
#include <QWidget>

class QLabel;

namespace pf {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    QLabel* LogoPic = nullptr;
    QLabel* Label1 = nullptr;

private:
    void Form_Load();
};

// "version 4.17c": the version with two decimals in the user's number format.
QString VersionCaption();
// The product picture, drawn here.
QPixmap ProductPicture(int width, int height, bool withTitle = true);

}  // namespace pf
