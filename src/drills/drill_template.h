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
// The copy of the slot a template is laid onto before the slot takes it.
constexpr int16_t kTemplateTrialSlot = 114;

// What a template does to the slot: a new empty sheet on its layout, or a
// transfer of the drawing and the typed texts onto it.
enum class TemplateUse { NewSheet, Transfer };
// templateFile is the file name in the templates folder, with its extension;
// with redisplay the work area is shown anew afterwards. True when the slot
// took the template. False when the template was refused (a damaged one is
// named in a message), when the user kept the drill off a half rink, or when
// a missing template was replaced by an empty sheet: then the slot is as it
// was (or that empty sheet) and the sheet is uncovered again.
bool OpenDrillTempl(int16_t slot, QString templateFile, TemplateUse use, bool redisplay);
// The messages that refuse a drill template: a template of the templates
// folder that cannot be read as one of its kind (kTemplKindDrill or
// kTemplKindPractice: damaged, or of another kind), named in a message that
// says nothing was changed; one made by a newer version of the program; one
// the folder does not hold.
void ShowUnreadableTemplate(const QString& templateFile, int kind);
void ShowNewerTemplate();
void ShowMissingTemplate();
// Whether the drill template can be laid onto the slot for the use, asked
// before anything of the sheet changes: the load's own reading, run onto a
// copy of the slot and then put aside, so a template this passes loads onto
// that slot without a word. False, with its message shown, when it is
// missing, made by a newer version or damaged (it ends early, holds what its
// form cannot, does not unpack, or its drawing cannot be moved onto it).
bool DrillTemplateUsable(const QString& templateFile, TemplateUse use, int16_t slot);
// The same for a template about to be loaded onto the hidden sheet; when it
// cannot be used the sheet is shown again.
bool TemplateReadyForSheet(const QString& templateFile, TemplateUse use, int16_t slot);

}  // namespace pf
