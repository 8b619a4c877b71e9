/*
 * Warns about empty practice sections and can remove those that have content after them.
 * ShowSkipPractSect builds the dialog, lets Form_Activate choose the text and, when there is one,
 * runs it modally; the buttons end in Choose, whose stored answer goes back to the caller. The
 * removal button first rewrites the section table through RemoveEmptySectionsBetween and refreshes
 * the work area, then answers Stay. Form_Activate has to run before the window is shown, since the
 * constructor leaves the label without text and the removal button's state undecided.
 */
#include "platform/fit_caption.h"
#include "practice/skip_pract_sect.h"

#include "platform/twips.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/window_keys.h"
#include "practice/practice_sections.h"
#include "practice/section_editing.h"
#include "practice/section_layout.h"
#include "practice/section_table.h"
#include "model/slot_shown.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace pf {

namespace {

// Points at the dialog on ShowSkipPractSect's stack and owns nothing. It is set just before exec()
// and cleared right after, so OpenSkipPractSect answers null at other times.
SkipPractSect* gShownWarning = nullptr;

// Looks for an empty section directly followed by a filled one, which is enough to prove that a
// gap has content after it. The first section counts too: empty, drill gives true, while a drill
// followed by nothing but empty sections gives false. The loop starts at 2 because it reads s - 1.
bool EmptyBetween() {
    for (int16_t s = 2; s <= kMaxSections; ++s)
        if (SectCode(s) != kSectEmpty && SectCode(int16_t(s - 1)) == kSectEmpty) return true;
    return false;
}

}  // namespace

QString SkipPractSectText(int16_t warning) {
    const bool fr = gLanguage == 1;
    const QString empty1 = fr ? "La section affichée est vide. " : "The displayed section is empty. ";
    // The sentences are cut at different places in the two languages, so b1 and c1 (like b2 and
    // c2) make sense only as a pair: the French c1 starts with "avec", whereas the English b1
    // already ends in "with".
    const QString b1 = fr ? "Si vous laissez des sections vides dans votre séance d'entraînement, elle sera imprimée "
                          : "If you leave empty sections in your practice plan, it will be printed with ";
    const QString c1 = fr ? "avec des sections vides, donc les pages imprimées ne seront pas complètes."
                          : "empty sections, which means that the printed pages will not be complete.";
    const QString d1 = fr ? "Cliquez sur le bouton 'Charger un exercice' " : "Click on the 'Load a drill' ";
    const QString e1 = fr ? "ou sur 'Charger un patron' ci-dessous pour charger quelque chose dans cette section."
                          : "or the 'Load drill template' button below to load something in this section.";
    const QString a2 = fr ? "En changeant de page vous laissez des(une) sections de votre séance d'entraînement vides. "
                          : "By going to the next page you leave empty section(s) in your practice plan. ";
    const QString b2 = fr ? "Si vous laissez des sections vides, votre séance sera imprimée "
                          : "If you leave empty sections, your practice will be printed with empty sections, ";
    const QString c2 = fr ? "avec des sections vides, donc les pages imprimées ne seront pas complètes."
                          : "which means that the printed pages will not be complete.";
    const QString d2 = fr ? "Cliquez plutôt sur le bouton 'Section suivante' ci-dessous pour afficher, et ensuite charger "
                          : "Click instead on the 'Next section' button below  ";
    const QString e2 = fr ? "les sections suivantes." : "to display and then load something in the next section.";
    // Warning 2 points to the 'Next section' button, while 1 and 3 point to the load buttons. An
    // empty result is the signal that no dialog is to be shown.
    switch (warning) {
        case 1: return empty1 + b1 + c1 + kCr + d1 + e1;
        case 2: return a2 + b2 + c2 + kCr + d2 + e2;
        case 3: return a2 + b2 + c2 + kCr + d1 + e1;
        default: return QString();
    }
}

SkipPractSect::SkipPractSect(QWidget* owner, int16_t warning) : QDialog(owner), warning_(warning) {
    setObjectName("SkipPractSect");
    // These flags give a title bar without a close button, so the user has to answer with one of
    // the buttons or with Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(6150 / 15, 3195 / 15);
    setWindowTitle(gLanguage == 2 ? "Empty section" : "Section Vide !");
    Label1 = new QLabel(this);
    Label1->setGeometry(Twips(38, 45, 6075, 1605));
    Label1->setWordWrap(true);
    Label1->setFont(QFont("MS Sans Serif", 10));
    OKFineBut = new QPushButton("OK", this);
    OKFineBut->setGeometry(Twips(2145, 1545, 1935, 375));
    QFont big("MS Sans Serif", 12);
    big.setBold(true);
    OKFineBut->setFont(big);
    OKFineBut->setDefault(true);
    // Esc answers as OK does: the coach stays on the section to load it.
    SetCancelButton(*this, OKFineBut);
    AutoDeleteSect = new QPushButton(this);
    AutoDeleteSect->setGeometry(Twips(788, 1980, 4575, 435));
    SkipThisTimeBut = new QPushButton(this);
    SkipThisTimeBut->setGeometry(Twips(788, 2475, 4575, 375));
    SkipAlwaysBut = new QPushButton(this);
    SkipAlwaysBut->setGeometry(Twips(795, 2895, 4560, 285));
    const bool en = gLanguage == 2;
    AutoDeleteSect->setText(en ? "Automatically delete all empty sections that are currently between sections with drills."
                               : "Enlever automatiquement toutes les sections vides qui se trouvent entre des sections "
                                 "avec exercices.");
    SkipThisTimeBut->setText(en ? "Leave the section empty for this one time."
                                : "Laisser la section vide pour cette fois seulement.");
    SkipAlwaysBut->setText(en ? "I know what I'm doing. Don't show this message again."
                              : "Je sais ce que je fais. Ne plus jamais afficher ce message.");
    // The font is reduced before FitCaption runs, because the fit has to be made with the size
    // that will be drawn.
    for (QPushButton* b : {AutoDeleteSect, SkipThisTimeBut, SkipAlwaysBut}) {
        QFont f = b->font();
        f.setPointSize(7);
        b->setFont(f);
        FitCaption(*b);
    }
    connect(OKFineBut, &QPushButton::clicked, this, [this] { Choose(EmptySectionChoice::Stay); });
    connect(SkipThisTimeBut, &QPushButton::clicked, this, [this] { Choose(EmptySectionChoice::GoOnThisTime); });
    connect(SkipAlwaysBut, &QPushButton::clicked, this, [this] { Choose(EmptySectionChoice::GoOnAlways); });
    connect(AutoDeleteSect, &QPushButton::clicked, this, [this] { AutoDeleteSect_Click(); });
    OKFineBut->setObjectName("OKFineBut");
    AutoDeleteSect->setObjectName("AutoDeleteSect");
    SkipThisTimeBut->setObjectName("SkipThisTimeBut");
    SkipAlwaysBut->setObjectName("SkipAlwaysBut");
    Label1->setObjectName("Label1");
}

// The choice is stored before accept() ends the exec() in ShowSkipPractSect, which then reads it.
// reject() could not close the window here, as it is overridden to do nothing.
void SkipPractSect::Choose(EmptySectionChoice choice) {
    choice_ = choice;
    accept();
}

bool SkipPractSect::Form_Activate() {
    AutoDeleteSect->setEnabled(EmptyBetween());
    const QString text = SkipPractSectText(warning_);
    // Leaving before the beep keeps a code without a warning silent.
    if (text.isEmpty()) return false;
    Beep();
    Label1->setText(QString(text).replace('\r', '\n'));
    // The text ends above the OK button.
    FitCaption(*Label1, OKFineBut->y());
    return true;
}

void RemoveEmptySectionsBetween() {
    ProcTrace trace("RemoveEmptySectionsBetween");
    SectionLayout layout(StoreSections{}, gPractHeaderOn == 1);
    std::vector<bool> gone(size_t(layout.Blocks()));
    bool contentBehind = false;
    // Walking from the last block to the first lets one flag tell whether content follows. For
    // drill, empty, drill, empty the last block is kept, the third sets contentBehind and the
    // second is marked as gone. Leading empty blocks are marked too when content follows them.
    for (int i = layout.Blocks() - 1; i >= 0; --i) {
        const bool empty = layout.Block(i).code == kSectEmpty;
        gone[size_t(i)] = empty && contentBehind;
        contentBehind = contentBehind || !empty;
    }
    if (layout.RemoveBlocks(gone)) {
        StoreSections table;
        WriteLaidSections(table, layout.Laid());
    }
}

// After the removal the user stays on section 1, which shows the practice anew.
void SkipPractSect::AutoDeleteSect_Click() {
    ProcTrace trace("AutoDeleteSect_Click");
    // The removal comes before ShowSection(1) and the redisplay, so that both work on the
    // shortened table.
    RemoveEmptySectionsBetween();
    ShowSection(1);
    Beep();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    Choose(EmptySectionChoice::Stay);
}

EmptySectionChoice ShowSkipPractSect(int16_t warning) {
    ProcTrace trace("SkipPractSect");
    SkipPractSect window(MainWindow().Window(), warning);
    // A code without a text is answered at once, so the caller's paging goes on and gShownWarning
    // stays null.
    if (!window.Form_Activate()) return EmptySectionChoice::GoOnThisTime;
    gShownWarning = &window;
    window.exec();
    gShownWarning = nullptr;
    return window.Choice();
}

SkipPractSect* OpenSkipPractSect() { return gShownWarning; }

}  // namespace pf
