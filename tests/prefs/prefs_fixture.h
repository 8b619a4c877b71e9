#pragma once
// Scratch stores, scripted dialogs and the shared state of a new start for the
// windows of the preferences; with PUCKFORGE_SCREENSHOT_DIR set a window can be
// saved as a picture.
#include "core/language.h"
#include "model/user_pref_values.h"
#include "platform/sound.h"
#include "test_support.h"

#include <QFile>
#include <QWidget>

namespace pf::test {

struct PrefsFixture {
    ScratchStores stores;
    ScriptedDialogs dialogs;

    explicit PrefsFixture(int16_t language = 1) {
        gLanguage = language;
        gUserPrefs.InstrcDisplay = 1;  // what a start without the stored value runs with
        gUserPrefs.ColorPickCount = 12;
        for (int n = 1; n <= 12; ++n)
            gUserPrefs.ColorPicks[n] = {0, kDefaultPalette[n].red, kDefaultPalette[n].green, kDefaultPalette[n].blue};
        ClearDialogsShown();
        RecordSounds(true);
    }
    ~PrefsFixture() { RecordSounds(false); }

    // Everything the per-user settings store holds, as written on disk.
    static QByteArray UserStoreBytes() {
        QFile file(UserStoreFolder() + "/HKEY_CURRENT_USER.reg");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A file of the program folder with the given bytes.
    void WriteProgramFile(const QString& name, const QByteArray& bytes) const {
        QFile file(stores.home() + "/" + name);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
};

inline void Shoot(QWidget& window, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace pf::test
