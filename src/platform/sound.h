#pragma once
// Sounds played by file name, without waiting for their end. A missing file,
// or a computer without an audio output, plays nothing and reports nothing.
#include <QString>
#include <QStringList>

namespace pf {

void PlaySoundFile(const QString& path);
// A wave file of the program folder, its name matched without regard to case.
void PlayProgramSound(const QString& fileName);

// Tests: while recording, each sound is noted by its file name and not played.
void RecordSounds(bool on);
QStringList& SoundsPlayed();

}  // namespace pf
