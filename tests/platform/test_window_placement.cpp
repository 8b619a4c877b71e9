// The system's window placement on a top-level window: its normal rectangle,
// and a placement there, maximized once the window shows.
#include "platform/window_support.h"

#include <QWidget>
#include <QtTest>

using namespace pf;

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void mainWindowPlacementRoundTrips() {
        QWidget window;
        SetMainWinPlacement(window, 10, 20, 796, 557, 0);
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        GetMainWinPlacement(window, left, top, right, bottom);
        QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({10, 20, 806, 577}));
        // Maximized once shown, over its normal place.
        SetMainWinPlacement(window, 10, 20, 796, 557, 1);
        window.show();
        QTRY_VERIFY(window.windowState() & Qt::WindowMaximized);
        GetMainWinPlacement(window, left, top, right, bottom);
        QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({10, 20, 806, 577}));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
