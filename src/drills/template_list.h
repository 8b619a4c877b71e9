#pragma once
// The list of the templates folder's .pft files with their kinds, from which
// every window that offers templates fills its list.
#include "drills/template_rules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace pf {

// Rows 0..n, columns 0..2: row 0 column 1 holds n; row k column 1 the k-th
// file's name without ".pft", column 2 its kind (" 1", " 2" or empty).
extern std::vector<std::array<QString, 3>> gTemplateList;

// Rebuilds gTemplateList from the templates folder.
void GetTemplateList();

// Copies the shipped templates of `shippedFolder` of each kind (drill,
// practice) of which the templates folder holds none into it; a kind the
// coach still has a template of gets nothing back.
void RestoreShippedTemplates(const QString& shippedFolder);

// The names of the templates of one kind, in list order (read after GetTemplateList).
QStringList TemplateNamesOfKind(int kind);

}  // namespace pf
