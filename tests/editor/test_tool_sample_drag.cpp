// The tool sample dragged across the rink onto the description: the drag's
// outline box follows it over the rink, and once the sample's picture is in
// the description the rink shows the drill again, with no mark left.
#include "editor_window_fixture.h"
#include "platform/rich_text_box.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// The images the description holds.
int PicturesIn(const QTextDocument& document) {
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) pictures += it.fragment().charFormat().isImageFormat();
    return pictures;
}

// The system's drag loop as it runs: each step goes to the widget under the
// pointer, which leaves the rink for the description and drops there.
struct DragAcross {
    MainForm& form;
    QDrag& drag;
    QWidget* over = nullptr;
    Qt::DropAction action = Qt::IgnoreAction;

    void MoveTo(QWidget& area, QPoint local) {
        const QPoint inForm = area.mapTo(&form, local);
        QWidget* under = WidgetAt(form, inForm);
        QVERIFY(under);
        const QPoint at = under->mapFrom(&form, inForm);
        const Qt::DropActions allowed = Qt::CopyAction | Qt::LinkAction;
        if (under != over) {
            if (over) {
                QDragLeaveEvent leave;
                QCoreApplication::sendEvent(over, &leave);
            }
            over = under;
            QDragEnterEvent enter(at, allowed, drag.mimeData(), Qt::LeftButton, {});
            QCoreApplication::sendEvent(under, &enter);
        }
        QDragMoveEvent move(at, allowed, drag.mimeData(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(under, &move);
    }
    void DropAt(QWidget& area, QPoint local) {
        MoveTo(area, local);
        const QPoint at = over->mapFrom(&form, area.mapTo(&form, local));
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::LinkAction, drag.mimeData(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(over, &drop);
        action = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
};

}  // namespace

class TestToolSampleDrag : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetToolSampleDragLoop({}); }

    void dragOverTheRinkLeavesNoMark_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("onDescription");  // else dropped on the palette, which takes nothing
        QTest::newRow("puck") << "Object(3)" << true;
        QTest::newRow("circle") << "Object(1)" << true;
        QTest::newRow("skating line") << "LineSelect(1)" << true;
        QTest::newRow("puck, dropped on the palette") << "Object(3)" << false;
    }
    void dragOverTheRinkLeavesNoMark() {
        QFETCH(QString, tool);
        QFETCH(bool, onDescription);
        EditorWindow w;
        // A window tall enough to show the description above the palette.
        w.Form().resize(1100, 1000);
        QCoreApplication::processEvents();
        w.Button(tool);
        const QImage before = w.Picture();
        auto* description = static_cast<RichTextBox*>(w.Form().Ctl("RTF1"));
        QVERIFY(description && description->isVisible());
        QImage during;
        Qt::DropAction action = Qt::IgnoreAction;
        SetToolSampleDragLoop([&](QDrag& drag) {
            DragAcross across{w.Form(), drag};
            // Into the rink at its left end, down along it, then out to the description.
            for (int y = 100; y <= 150; y += 10) across.MoveTo(*w.Rink(), QPoint(20, y));
            during = w.Picture();
            if (onDescription) across.DropAt(*description->viewport(), QPoint(40, 20));
            else across.DropAt(*w.Form().Ctl("ButtonBox"), QPoint(40, 20));
            action = across.action;
            return int(action);
        });
        QWidget* sample = w.Form().Ctl("ModeBox");
        QTest::mousePress(sample, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(sample, QPoint(9, 8));
        QTest::mouseRelease(sample, Qt::LeftButton, {}, QPoint(9, 8));
        QCOMPARE(action, onDescription ? Qt::CopyAction : Qt::IgnoreAction);
        QCOMPARE(PicturesIn(*description->document()), onDescription ? 1 : 0);
        QVERIFY2(during != before, "the outline shows while the drag is over the rink");
        const QImage after = w.Picture();
        QCOMPARE(after.size(), before.size());
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    QFAIL(qPrintable(QString("the rink changed at (%1, %2)").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestToolSampleDrag)
#include "test_tool_sample_drag.moc"
