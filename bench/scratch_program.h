#pragma once
// What the benchmarks of banks, backups and imports start from: a program
// folder of their own with an empty drill store and one bank, the containers'
// password, and the plain libzip extraction of one archive entry that their
// baselines time.
#include "banks/bank_operations.h"
#include "model/bank_tables.h"
#include "model/container_password.h"
#include "model/drill_store.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace pf::bench {

struct ScratchProgram {
    explicit ScratchProgram(const QString& bank) {
        qputenv("PUCKFORGE_HOME", dir.path().toUtf8());
        StartDialogScript();
        InstallProgramFolder();
        CreateDrillStore();
        CreateBankTables();
        CreateBank(bank);
        GZP(password);
    }
    QTemporaryDir dir;
    QString password;  // the containers' password, for the plain libzip baselines
};

// Entry `index` of an open archive, decrypted into the file `target`.
inline void PlainExtractEntry(zip_t* archive, zip_int64_t index, const QString& target) {
    QFile out(target);
    out.open(QIODevice::WriteOnly);
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    char buffer[65536];
    for (zip_int64_t got; (got = zip_fread(file, buffer, sizeof buffer)) > 0;) out.write(buffer, got);
    zip_fclose(file);
}

}  // namespace pf::bench
