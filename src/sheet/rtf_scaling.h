#pragma once
// Scaling of a description's rich text for printing at another scale: font
// sizes and picture display sizes are multiplied by a factor directly in the
// RTF text, by plain search and replacement, without reading the RTF groups.
#include <QString>

namespace pf {

// Every "\fs" size: the whole number after it times the factor, at least 3
// half-points, written whole with at least two digits. A "\fs" not followed by
// digits (the font family word \fswiss) is left alone.
void ScaleRTFFont(float factor, QString& rtf);
// The "picwgoal" and "pichgoal" numbers of every picture, times the factor;
// a goal of exactly 100 is left alone, and every goal touched comes back in its
// plain form (no leading zeros, no blank before the next control word).
void ScaleRTFImages(float factor, QString& rtf);
// Both, fonts first.
void ScaleRTFContent(float factor, QString& rtf);

}  // namespace pf
