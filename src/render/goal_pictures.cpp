/*
 * Draws one goal net, derives the other three sides from it by mirroring and turning, and saves
 * each in colour and grey under the names that the goal drawing looks up.
 */
#include "render/goal_pictures.h"

#include "render/logo_merge.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTransform>

namespace pf {

void WriteMissingGoalPictures(const QString& programFolder) {
    const QString dir = programFolder + "/Templates/bmp";
    MakeFolders(dir);
    const QImage left = GoalNetPicture(1.6f);
    // The differing "Bw" of the bottom goal matches the file table in goals.cpp; the two must stay
    // alike where file names are case-sensitive.
    const struct {
        const char* side;
        const char* bw;
        QImage picture;
    } sides[] = {
        {"Left", "BW", left},
        {"Right", "BW", left.mirrored(true, false)},
        {"Top", "BW", left.transformed(QTransform().rotate(90))},
        {"Bottom", "Bw", left.transformed(QTransform().rotate(-90))},
    };
    for (const auto& s : sides) {
        const QImage grey = s.picture.convertToFormat(QImage::Format_Grayscale8);
        const QString base = dir + "/Goal" + s.side;
        const std::pair<QString, const QImage*> files[] = {
            {base + ".bmp", &s.picture},
            {base + s.bw + ".bmp", &grey},
            {base + "_Rink.bmp", &s.picture},
            {base + s.bw + "_Rink.bmp", &grey},
        };
        // An existing file is never overwritten, and only a picture just saved is shared.
        for (const auto& [path, picture] : files)
            if (!QFileInfo::exists(path) && picture->save(path)) ShareWithFolderGroup(path);
    }
}

}  // namespace pf
