#pragma once
// The small template windows: the picker TemplTransfer, the start-up chooser
// TemplateStart and the half-rink warning HalfRinkTrans. Each is modal and
// answers through its result.
#include "drills/template_list.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace pf {

// The picker of the drill templates (kind "Drill") or the practice templates
// ("Pract") of the templates folder: the chosen name without ".pft", or ""
// when the user cancels. The caller's texts, where not empty, replace the
// window caption, the instruction and the two buttons' captions. With
// `cancelShown` false the user can leave only by choosing a template, unless
// the folder holds none of the kind: then the cancel button stays, so the
// window is never a trap.
QString TemplTransfer(const QString& kind, const QString& caption = QString(), const QString& label = QString(),
                      const QString& transferCaption = QString(), const QString& cancelCaption = QString(),
                      bool cancelShown = true);

// The start-up chooser: lists the templates of a kind (kTemplKindDrill,
// kTemplKindPractice) and answers the chosen name without extension, or ""
// when nothing was chosen.
QString ShowTemplateStart(QWidget* owner, int kind);

// The warning before a drill goes onto a half-rink template of kind `newKind`
// (4 or 5: only what is right of the red line stays; 6 or 7: left). True to go
// on, false to give up; the check box's "do not show again" is stored as the
// preference DontShowHalfMess either way.
bool HalfRinkTrans(int16_t newKind);

}  // namespace pf
