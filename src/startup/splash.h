#pragma once
// The splash window shown while the program starts: the product picture and the
// version; in the diagnostic mode its label shows each finished start-up step.
#include "app/product_picture.h"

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

}  // namespace pf
