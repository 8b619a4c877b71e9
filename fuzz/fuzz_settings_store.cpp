// The settings store (the registry's files): the fuzzed bytes are the per-user
// store file, with any line ends and encodings. Preferences are read as the
// program reads them (a missing one is written with its default), one is
// saved, and every value the file held must read the same after the store was
// rewritten; every line the store could not read must still be in it.
#include "harness_support.h"

#include "core/text_codec.h"
#include "model/preference_store.h"
#include "platform/registry.h"
#include "platform/store_text.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

// Values the input may hold and the harness does not write.
const QStringList kNames = {"ThingToDo", "LastRun", "Team", "x", ""};

QStringList ReadValues() {
    QStringList values;
    for (const QString& key : {kUserProductKey, kUserPrefsKey})
    for (const QString& name : kNames) {
        const RegReading read = RegRetrieve(key, name);
        values << read.status + ":" + read.value;
    }
    return values;
}

// The lines of a store file as its reader sees them: CR LF, LF or CR alone end one.
QStringList Lines(const QByteArray& bytes) {
    QString text = DecodeFileText(bytes);
    text.replace("\r\n", "\n").replace('\r', '\n');
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Lines that are neither a key nor a value the store reads.
QStringList KeptLines(const QByteArray& bytes) {
    QStringList kept;
    for (const QString& line : Lines(bytes))
        if (!line.trimmed().isEmpty() && !(line.startsWith('[') && line.endsWith(']')) && !ReadStoreValueLine(line))
            kept << line;
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString storeFile = UserStoreFolder() + "/HKEY_CURRENT_USER.reg";
    fuzz::WriteFile(storeFile, fuzz::Bytes(data, size));
    const QStringList productBefore = ReadValues();
    int16_t language = 0;
    GetOnePref("Language", language, 1);
    QString text;
    GetOnePrefStr("LastDrillTempl", text, "Patron Exerc #2_Couleur.pft");
    const QString saved = "a \"quoted\" \\ value\r\nwith lines";
    SaveOnePrefStr("Fuzz", saved);
    const RegReading answer = RegRetrieve(kUserPrefsKey, "Fuzz");
    if (answer.ok() && answer.value != saved) {
        std::fprintf(stderr, "a saved preference reads back as \"%s\"\n", qUtf8Printable(answer.value));
        std::abort();
    }
    if (ReadValues() != productBefore) {
        std::fprintf(stderr, "rewriting the store changed other values:\n%s\n%s\n",
                     qUtf8Printable(productBefore.join('|')), qUtf8Printable(ReadValues().join('|')));
        std::abort();
    }
    const QStringList written = Lines(fuzz::ReadFile(storeFile));
    for (const QString& line : KeptLines(fuzz::Bytes(data, size))) {
        if (!written.contains(line)) {
            std::fprintf(stderr, "a line the store could not read was dropped: \"%s\"\n", qUtf8Printable(line));
            std::abort();
        }
    }
    if (OpenKeyHandleCount() != 0) {
        std::fprintf(stderr, "a key handle was left open\n");
        std::abort();
    }
    return 0;
}
