#pragma once
// Scratch stores, scripted dialogs and an empty drill store for the logo
// manager's and the picture export's window-free parts; a secret store kept
// in memory that a test can switch on; pictures with known pixels.
#include "core/language.h"
#include "model/drill_store.h"
#include "model/logo_lock_values.h"
#include "model/practice_tables.h"
#include "platform/folders.h"
#include "platform/secret_store.h"
#include "test_support.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>

namespace pf::test {

// A desktop secret store in memory, running or not.
struct MemorySecretStore {
    QMap<QString, QString> secrets;
    bool running = true;
    explicit MemorySecretStore(bool isRunning = true) : running(isRunning) {
        SecretStore s;
        s.available = [this] { return running; };
        s.write = [this](const QString& k, const QString& v) {
            secrets[k] = v;
            return true;
        };
        s.read = [this](const QString& k) -> std::optional<QString> {
            if (!secrets.contains(k)) return std::nullopt;
            return secrets[k];
        };
        s.remove = [this](const QString& k) { secrets.remove(k); };
        SetSecretStore(s);
    }
    ~MemorySecretStore() { Off(); }
    // No secret store runs (the tests never reach the desktop's).
    static void Off() {
        SecretStore s;
        s.available = [] { return false; };
        s.write = [](const QString&, const QString&) { return false; };
        s.read = [](const QString&) -> std::optional<QString> { return std::nullopt; };
        s.remove = [](const QString&) {};
        SetSecretStore(s);
    }
};

struct LogoFixture {
    ScratchStores stores;
    ScriptedDialogs dialogs;

    explicit LogoFixture(int16_t language = 1) {
        MemorySecretStore::Off();
        gLanguage = language;
        InstallProgramFolder();
        CreateDrillStore();
        CreateHeaderTables();
        ClearDialogsShown();
    }

    // Everything the per-user settings store holds, as written on disk.
    static QByteArray UserStoreBytes() {
        QFile file(UserStoreFolder() + "/HKEY_CURRENT_USER.reg");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A picture w x h: red left half, blue right half, a black pixel at (1, 1).
inline QImage TwoColourPicture(int w, int h) {
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(Qt::red);
    QPainter(&p).fillRect(QRect(w / 2, 0, w - w / 2, h), Qt::blue);
    p.setPixel(1, 1, qRgb(0, 0, 0));
    return p;
}

// A slot whose rink box is w x h, the first sequence of a drill of n.
inline void RinkSlot(int slot, int w, int h, int sequence = 1, int sequences = 1) {
    gFieldInts[slot][0][kHeaderContent] = int16_t(sequence);
    gFieldInts[slot][0][kHeaderSequences] = int16_t(sequences);
    gRinkInfo[slot][kInfoBoxWidth] = QString::number(w);
    gRinkInfo[slot][kInfoBoxHeight] = QString::number(h);
    gRinkInfo[slot][kInfoLogoState] = "0";
}

}  // namespace pf::test
