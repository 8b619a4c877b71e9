// The practice buttons, the page navigation, the work-area and sequence
// commands and the import review panel, connected to their handlers.
#include "mainwindow/main_form.h"

#include "core/error_report.h"
#include "workarea/work_area_state.h"
#include "mainwindow/main_form_work_area.h"
#include "model/practice_tables.h"
#include "platform/window_support.h"
#include "practice/import_review_buttons.h"
#include "practice/practice_header_box.h"
#include "practice/practice_navigation.h"
#include "practice/practice_sections.h"
#include "practice/practice_sheet_commands.h"
#include "practice/sequence_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace pf {

namespace {

// A handler runs trapped: an error is reported and the window goes on.
std::function<void()> GuardedHandler(std::function<void()> handler) {
    return [handler = std::move(handler)] { GuardedStep(handler); };
}

// Runs a handler when the mouse is pressed on a control that has no click of its own.
class PressFilter : public QObject {
public:
    PressFilter(QObject* parent, std::function<void(const QPoint&)> onPress)
        : QObject(parent), onPress_(std::move(onPress)) {}
    PressFilter(QObject* parent, std::function<void()> onPress)
        : PressFilter(parent, [onPress = std::move(onPress)](const QPoint&) { onPress(); }) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            onPress_(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return false;
    }

private:
    std::function<void(const QPoint&)> onPress_;
};

}  // namespace

void MainForm::ConnectPracticeControls() {
    auto onClick = [this](const QString& name, std::function<void()> handler) {
        if (auto* button = qobject_cast<QAbstractButton*>(Ctl(name)))
            connect(button, &QAbstractButton::clicked, this, GuardedHandler(std::move(handler)));
    };
    auto onPress = [this](const QString& name, std::function<void()> handler) {
        QWidget* control = Ctl(name);
        control->installEventFilter(new PressFilter(control, GuardedHandler(std::move(handler))));
        MarkPressable(*control);
    };
    onClick("PractLoad", PractLoad_Click);
    onClick("PractLoadTempl", PractLoadTempl_Click);
    onClick("PractInsert", PractInsert_Click);
    onClick("PractRemove", PractRemove_Click);
    onClick("PractSaveDrill", PractSaveDrill_Click);
    onClick("PractHeaderBut", PractHeaderBut_Click);
    onClick("NextPageBut", NextPageBut_Click);
    onClick("NextSectBut", NextSectBut_Click);
    onClick("PrevPageBut", PrevPageBut_Click);
    onClick("PrevSectBut", PrevSectBut_Click);
    onPress("NextPageLabel", NextPageLabel_Click);
    onPress("NextSectLabel", NextSectLabel_Click);
    onPress("PrevPageLabel", PrevPageLabel_Click);
    onPress("PrevSectLabel", PrevSectLabel_Click);
    onPress("LeftArrow", LeftArrow_Click);
    onPress("RightArrow", RightArrow_Click);
    onPress("PractTitle", PractTitle_Click);
    for (int16_t i = 1; i <= 3; ++i) onPress(QString("Section(%1)").arg(i), [i] { Section_Click(i); });
    for (int16_t i = 1; i <= 5; ++i) onPress(QString("WorkImg(%1)").arg(i), [i] { WorkImg_MouseDown(i); });
    auto* headSect = static_cast<QCheckBox*>(Ctl("HeadSectOn"));
    connect(headSect, &QCheckBox::clicked, this, [](bool ticked) { GuardedStep([ticked] { HeadSectOn_Click(ticked); }); });

    // The sequence up-down: its upper arrow shows the next sequence.
    auto* upDown = static_cast<QScrollBar*>(Ctl("DrillSequenceUpDown"));
    upDown->setRange(0, 2);
    upDown->setValue(1);
    connect(upDown, &QScrollBar::actionTriggered, this, [upDown](int action) {
        const QSignalBlocker quiet(upDown);
        if (action == QAbstractSlider::SliderSingleStepSub) GuardedStep(DrillSequenceUpDown_UpClick);
        else if (action == QAbstractSlider::SliderSingleStepAdd) GuardedStep(DrillSequenceUpDown_DownClick);
        upDown->setSliderPosition(1);
    });
    connect(static_cast<QAbstractButton*>(Ctl("SeqOptions")), &QAbstractButton::clicked, this, [this] {
        if (QMenu* menu = PopUpMenu("mnuSeqPopUp")) menu->exec(QCursor::pos());
        if (DrillBox->isVisible()) DrillBox->setFocus();
    });
    const std::pair<const char*, void (*)()> sequenceItems[] = {
        {"mnuWAClear", mnuWAClear_Click}, {"mnuCopySeq", mnuCopySeq_Click}, {"mnuPasteSeq", mnuPasteSeq_Click},
        {"mnuSeqInsert", mnuSeqInsert_Click}, {"mnuSeqClear", mnuSeqClear_Click}};
    for (const auto& [name, handler] : sequenceItems)
        connect(Menu(name), &QAction::triggered, this, GuardedHandler(handler));
    onClick("LoadDrillInSeq", LoadDrillInSeq_Click);
    onClick("LoadTemplInSeq", LoadTemplInSeq_Click);

    onClick("ImpSaveDrill", ImpSaveDrill_Click);
    onClick("ImpSkip", ImpSkip_Click);
    onClick("ImpStop", ImpStop_Click);
    onClick("ImpPrev", ImpPrev_Click);
    onClick("ViewConflict", ViewConflict_Click);
    onClick("ImpPractStop", ImpPractStop_Click);
    onClick("ImpSavePractBut", ImpSavePractBut_Click);
    onPress("ImpConflitText", ImpConflitText_Click);
    auto* impUpDown = static_cast<QSpinBox*>(Ctl("ImpSeqUpDown"));
    impUpDown->setRange(0, 2);
    impUpDown->setValue(1);
    connect(impUpDown, &QSpinBox::valueChanged, this, [impUpDown](int value) {
        const QSignalBlocker quiet(impUpDown);
        impUpDown->setValue(1);
        GuardedStep(value > 1 ? ImpSeqUpDown_UpClick : ImpSeqUpDown_DownClick);
    });
    auto* special = static_cast<QListWidget*>(Ctl("CollectSpclList"));
    // The press chooses the row under the pointer (below the last row, the row shown).
    special->viewport()->installEventFilter(new PressFilter(special, [special](const QPoint& at) {
        const QModelIndex pressed = special->indexAt(at);
        const int row = pressed.isValid() ? pressed.row() : special->currentRow();
        GuardedStep([row] { CollectSpclList_MouseDown(int16_t(row)); });
    }));
}

// The previous and next section arrows beside the page map, level with the
// section shown (`top`), as long as they cover none of the page and section
// buttons and captions; the narrow window lays those where the arrows would
// be, and its map runs across the panel: there the arrows stand at the map's
// two ends.
void MainForm::PlaceSectionArrows(int top) {
    if (top == -1) top = sectionArrowTop_;
    sectionArrowTop_ = top;
    QWidget* left = Ctl("LeftArrow");
    QWidget* right = Ctl("RightArrow");
    left->move(280, top);
    right->move(358, top);
    for (const char* name : {"PrevPageBut", "PrevPageLabel", "NextPageBut", "NextPageLabel", "PrevSectBut",
                             "PrevSectLabel", "NextSectBut", "NextSectLabel", "PageLabel", "SectionLabel"}) {
        const QRect place = Ctl(name)->geometry();
        if (!place.intersects(left->geometry()) && !place.intersects(right->geometry())) continue;
        QWidget* first = Ctl("Section(1)");
        QWidget* last = Ctl("Section(3)");
        left->move(first->x() - left->width() - 2, first->y());
        right->move(last->x() + last->width() + 2, first->y());
        return;
    }
}

}  // namespace pf
