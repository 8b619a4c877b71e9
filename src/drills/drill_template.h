#pragma once
// Loading a drill template into a slot: as a new empty sheet on the template's
// layout, or as a transfer that keeps the drawing and the typed texts and moves
// them onto the template's rink. Templates of the formats before 2.14 are read
// as well.
#include "model/text_lines.h"

#include <QString>
#include <cstdint>

namespace pf {

constexpr int kStagingSlot = 94;  // holds the template's rink information while it is read

// What a template does to the slot: a new empty sheet on its layout, or a
// transfer of the drawing and the typed texts onto it.
enum class TemplateUse { NewSheet, Transfer };
// templateFile is the file name in the templates folder, with its extension;
// with redisplay the work area is shown anew afterwards. A damaged template
// is named in a message and changes nothing.
void OpenDrillTempl(int16_t slot, QString templateFile, TemplateUse use, bool redisplay);
// A template of the templates folder that cannot be read as one of its kind
// (kTemplKindDrill or kTemplKindPractice: damaged, or of another kind), named
// in a message that says nothing was changed.
void ShowUnreadableTemplate(const QString& templateFile, int kind);
// Whether the drill template reads as its loader reads it, checked before
// anything of the sheet changes: false, with its message shown, when it is
// missing, made by a newer version or damaged (it ends early, holds what its
// form cannot, or does not unpack).
bool DrillTemplateUsable(const QString& templateFile);
// The same for a template about to be loaded onto the hidden sheet; when it
// cannot be used the sheet is shown again.
bool TemplateReadyForSheet(const QString& templateFile);

}  // namespace pf
