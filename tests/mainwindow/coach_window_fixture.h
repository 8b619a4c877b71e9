#pragma once
// The main window as a coach finds it for the window tests: shown with the
// default drill template in the first work area, driven by clicks, moves and
// keys where the pointer lands; with the checks and helpers those tests share.
// With PUCKFORGE_SCREENSHOT_DIR set, Shoot saves a window there as a picture.
#include "edit_state_names.h"
#include "main_form_fixture.h"
#include "new_button_menu.h"
#include "rink_as_stored.h"
#include "user_input.h"
#include "window_clicks.h"

#include "drills/drill_template.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "render/goal_pictures.h"
#include "templates/templ_transfer_form.h"
#include "workarea/rink_services.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace pf::test {

inline constexpr int kWorkArea = 31;

inline QString DefaultTemplate(int16_t language) {
    return language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
}

// The rows of a test run once in each language.
inline void LanguageRows() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

inline void Shoot(QWidget& window, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// The shown window with the default template in the first work area, in the
// editor's idle state, as a coach finds it after choosing the last template.
struct CoachWindow {
    FormFixture f;
    MainForm& form;
    // Without `activated` the window comes up as without a window manager: no
    // activation is reported, and the window counts as active from the start.
    explicit CoachWindow(int16_t language = 1, bool activated = true) : f(language), form(*f.form) {
        WriteMissingGoalPictures(f.stores.home());
        PrepareOneCategoryBank();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The activation a window manager reports when the window comes up.
        if (activated) form.Form_Activate();
        f.Request(c_ModeIdle);
        OpenDrillTempl(kWorkArea, DefaultTemplate(language), TemplateUse::NewSheet, false);
        ApplyRinkDefaults(kWorkArea, true);
        QCoreApplication::processEvents();
    }
    QWidget* Ctl(const QString& name) const { return form.Ctl(name); }
    QPoint Centre(const QWidget* w) const { return w->mapTo(&form, w->rect().center()); }
    // A point of the rink box in its own pixels.
    QPoint OnRink(int x, int y) const { return form.SheetRinkBox()->mapTo(&form, QPoint(x, y)); }
    QImage Rink() const { return form.SheetRinkBox()->Picture(); }
    // A click on a point of the rink where the pointer lands, after which the
    // rink shows what the drill holds.
    void ClickRink(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Click(form, OnRink(at.x(), at.y()), button);
        ExpectRinkAsStored(form);
    }
    // A left drag on the rink: pressed at `from`, moved in steps to `to` with the
    // button held and released there, after which the rink shows what the drill holds.
    void DragOnRink(QPoint from, QPoint to) {
        PictureBox* rink = form.SheetRinkBox();
        Hover(form, OnRink(from.x(), from.y()));
        Press(form, OnRink(from.x(), from.y()));
        QCOMPARE(WidgetAt(form, OnRink(from.x(), from.y())), static_cast<QWidget*>(rink));
        constexpr int kSteps = 10;
        for (int k = 1; k <= kSteps; ++k) {
            const QPoint at = from + (to - from) * k / kSteps;
            DragTo(form, *rink, OnRink(at.x(), at.y()));
        }
        ReleaseOn(form, *rink, OnRink(to.x(), to.y()));
        ExpectRinkAsStored(form);
    }
    // A control of the palette clicked where it shows, after which the rink
    // shows what the drill holds.
    void ClickPalette(const QString& control) {
        ClickAt(Ctl(control));
        QCoreApplication::processEvents();
        ExpectRinkAsStored(form);
    }
};

// The New button's menu opened and `pick` clicked (closed when none is given),
// saved as a picture under `shot`; the entries the user saw.
inline QStringList NewButtonMenu(CoachWindow& w, const QString& pick = QString(), const QString& shot = QString()) {
    return test::NewButtonMenu(w.form, pick, [&](QMenu& menu) {
        if (!shot.isEmpty()) Shoot(menu, shot);
    });
}

// Where a caption does not lie inside its control, as its font draws it: the
// control's name and the overflow; empty when it fits.
inline QString Overflow(const QWidget* control) {
    QString text;
    int room = control->width();
    if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        text = check->text();
        room -= control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
                control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
        room -= 4;
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
    }
    const QFontMetrics metrics(control->font());
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int high = int(text.count('\n') + 1) * metrics.height();
    if (widest <= room && high <= std::max(control->height(), metrics.height())) return {};
    return QString("%1 \"%2\": %3 x %4 in %5 x %6")
        .arg(control->objectName(), text)
        .arg(widest).arg(high).arg(room).arg(control->height());
}

// Whether a control lies inside its parent.
inline bool InsideParent(const QWidget* control) {
    return QRect(QPoint(0, 0), control->parentWidget()->size()).contains(control->geometry());
}

// The template picker, when it opens, gets a click on the language's default
// drill template where its row shows, then on OK.
inline void PickDefaultTemplateWhenAsked(int language) {
    const QString name = QFileInfo(DefaultTemplate(int16_t(language))).completeBaseName();
    ScriptWindow([name](QDialog& window) {
        auto& picker = static_cast<TemplateStartForm&>(window);
        const int row = int(Rows(picker.List1).indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name + " is not offered: " + Rows(picker.List1).join(", ")));
        const QRect place = picker.List1->visualItemRect(picker.List1->item(row));
        Click(window, picker.List1->viewport()->mapTo(&window, place.center()));
        Click(window, picker.OK->mapTo(&window, picker.OK->rect().center()));
    });
}

// The question a New gives while a drill of the work area holds unsaved changes.
inline QString UnsavedWorkAreaQuestion(int16_t language) {
    return language == 1 ? QString::fromUtf8("Un exercice dans une aire de travail a été modifié, mais n'a pas été "
                                             "enregistré. Si vous continuez, ")
                         : QString("A drill in a work area has been modified but has not been saved. If you continue, ");
}

inline bool Asked(const QString& question) {
    for (const QString& shown : MessagesShown())
        if (shown.startsWith(question)) return true;
    return false;
}

}  // namespace pf::test
