/*
 * Scans the templates folder for .pft files, keeps their names and kinds in gTemplateList and
 * answers requests by kind from that table. GetTemplateList has to run before TemplateNamesOfKind,
 * which reads the table and not the folder. RestoreShippedTemplates works on the folder directly
 * and leaves the table alone, so the table must be rebuilt before copied files appear in it.
 */
#include "drills/template_list.h"

#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/drill_sequences.h"
#include "core/call_trace.h"
#include "model/number_text.h"
#include "platform/shared_folder.h"
#include "drills/template_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace pf {

std::vector<std::array<QString, 3>> gTemplateList;

namespace {

// The folder's .pft files (any letter case), hidden files left out, sorted by
// name without regard to case as the file list sorts them.
QStringList ListTemplateFiles(const QString& folder) {
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().endsWith(".pft", Qt::CaseInsensitive) && !entry.isHidden())
            names << entry.fileName();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

}  // namespace

void GetTemplateList() {
    ProcTrace trace("GetTemplateList");
    const QString folder = TemplatesFolder();
    const QStringList names = ListTemplateFiles(folder);
    // The old rows are discarded, and row 1 exists even for an empty folder: no files give 2 rows,
    // three files give 4.
    gTemplateList.assign(std::max<qsizetype>(names.size(), 1) + 1, {});
    gTemplateList[0][1] = NumText(int(names.size()));
    for (qsizetype k = 1; k <= names.size(); ++k) {
        const QString& name = names[k - 1];
        // The listing lets through only names ending in the four characters of ".pft" in any case,
        // so "Rush.PFT" becomes "Rush".
        gTemplateList[k][1] = name.left(name.size() - 4);
        const int kind = TemplateFileKind(folder + "/" + name);
        // A file without a kind keeps its row and counts in row 0, but its kind column stays
        // empty.
        if (kind != kTemplKindNone) gTemplateList[k][2] = NumText(kind);
    }
}

void RestoreShippedTemplates(const QString& shippedFolder) {
    ProcTrace trace("RestoreShippedTemplates");
    const QString folder = TemplatesFolder();
    const QStringList kept = ListTemplateFiles(folder);
    for (const int kind : {kTemplKindDrill, kTemplKindPractice}) {
        const bool left = std::any_of(kept.begin(), kept.end(), [&](const QString& name) {
            return TemplateFileKind(folder + "/" + name) == kind;
        });
        // One remaining template is enough to skip its kind: with one drill template and no
        // practice template left, only practice templates are copied.
        if (left) continue;
        for (const QString& name : ListTemplateFiles(shippedFolder)) {
            const QString target = folder + "/" + name;
            // A file already in the folder under the same name is kept, whatever its kind.
            if (TemplateFileKind(shippedFolder + "/" + name) != kind || QFileInfo::exists(target)) continue;
            CopyFileShared(shippedFolder + "/" + name, target);
        }
    }
}

QStringList TemplateNamesOfKind(int kind) {
    QStringList names;
    // The table has no row 0 until the first GetTemplateList.
    if (gTemplateList.empty()) return names;
    const int n = ReadInt16(gTemplateList[0][1]);
    for (int k = 1; k <= n && k < int(gTemplateList.size()); ++k)
        if (ReadInt16(gTemplateList[k][2]) == kind) names << gTemplateList[k][1];
    return names;
}

}  // namespace pf
