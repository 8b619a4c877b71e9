#include "platform/sound.h"

#include "platform/folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace pf {

namespace {

bool recording = false;

bool HasAudioOutput() {
    static const bool present = !QMediaDevices::audioOutputs().isEmpty();
    return present;
}

// One effect a file, kept for the run: a sound must outlive the call that
// started it, and a repeated sound is loaded once.
QSoundEffect* EffectFor(const QString& path) {
    static QHash<QString, QSoundEffect*> effects;
    QSoundEffect*& effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    return effect;
}

}  // namespace

void PlaySoundFile(const QString& path) {
    if (recording) {
        SoundsPlayed() << QFileInfo(path).fileName();
        return;
    }
    if (!QCoreApplication::instance() || !QFileInfo(path).isFile() || !HasAudioOutput()) return;
    QSoundEffect* effect = EffectFor(path);
    effect->stop();
    effect->play();  // plays once loaded when the file is still loading
}

void PlayProgramSound(const QString& fileName) { PlaySoundFile(PathNoCase(ProgramFolder(), fileName)); }

void RecordSounds(bool on) {
    recording = on;
    SoundsPlayed().clear();
}

QStringList& SoundsPlayed() {
    static QStringList played;
    return played;
}

}  // namespace pf
