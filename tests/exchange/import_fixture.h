#pragma once
// Exchange files for the import tests: archives crafted entry by entry under
// the container password, and files of the older text form written line by
// line in each version's layout.
#include "exchange_fixture.h"
#include "core/text_codec.h"
#include "model/file_container.h"

#include <QStringList>

namespace pf::test {

struct CraftedMember {
    QString name;
    QByteArray data;
};

// An archive of these entries in this order ("data" among them or not),
// encrypted as the program writes its containers. Under the container
// password unless another is given.
inline void WriteCraftedEntries(const QString& path, const std::vector<CraftedMember>& entries,
                                QString password = QString()) {
    ZipArchive zip;
    zip.NewZip(path);
    for (const CraftedMember& m : entries) zip.AppendData(m.name, m.data);
    if (password.isEmpty()) GZP(password);
    zip.SetEncryption(1);
    zip.SetEncryptKeyLength(128);
    zip.SetPassword(password);
    zip.WriteZip();
    zip.CloseZip();
}

// An archive of the program: "data" then the members, encrypted as the program writes them.
// Under the container password unless another is given.
inline void WriteCraftedArchive(const QString& path, const QString& header, const std::vector<CraftedMember>& members,
                                QString password = QString()) {
    std::vector<CraftedMember> entries{{kHeaderEntry, EncodeFileText(header)}};
    entries.insert(entries.end(), members.begin(), members.end());
    WriteCraftedEntries(path, entries, password);
}

// Lines joined with CR LF, the last one ended too.
inline QByteArray TextFile(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

// A long text: its length, then the text (one line here).
inline void Long(QStringList& out, const QString& text) { out << QString::number(text.size()) << text; }

// One sheet row of the 3.x layout: 31 integers, 7 strings (4 long), 6 rule values.
inline void SheetRow(QStringList& out, const QString& text, int shown = -1, int ruleCount = 6) {
    for (int c = 0; c <= 30; ++c) out << QString::number(c == 1 || c == 12 ? shown : c == 5 ? 10 : 0);
    for (int i = 0; i <= 6; ++i) {
        if (i == 4) Long(out, text);
        else out << (i == 1 ? "Arial" : "");
    }
    for (int c = 6 - ruleCount; c <= 5; ++c) out << "0";
}

struct TextDrill {
    QString cat1, cat2, title;
    QString picture = "RinkColor.bmp";
    int16_t rinkKind = 1;
    std::vector<std::vector<int>> lines{};    // columns 0.. of each line record, without its 9999
    std::vector<std::vector<int>> objects{};  // columns 0..20 of each object record
};

// A drill record of versions 2.1 and later.
inline QStringList TextDrillRecord(float v, const TextDrill& d) {
    QStringList out;
    if (v < 2.5f) {
        out << "395" << "115" << "401" << "212" << d.picture;
    } else {
        for (int i = 1; i <= 20; ++i)
            out << (i == 5 ? d.picture : i == 16 ? QString::number(d.rinkKind) : i == 8 ? "30" : i == 9 ? "90"
                    : i == 10 ? "350" : i == 11 ? "90" : i == 20 ? "500" : "0");
    }
    for (int r = 1; r <= 25; ++r) SheetRow(out, r == 1 ? d.cat1 : r == 2 ? d.cat2 : r == 3 ? d.title : QString());
    for (const auto& line : d.lines) {
        for (int value : line) out << QString::number(value);
        out << "9999";
    }
    if (d.lines.size() < 50) out << "9999";
    if (v >= 3.1f)
        for (int k = 1; k <= 50; ++k) out << "0" << "";
    // From 2.6 on the goals are the first two objects of the file.
    if (v >= 2.6f)
        for (int goal : {12, 13})
            for (int c = 0; c <= 20; ++c)
                out << QString::number(c == 1 ? goal : c == 10 || c == 12 ? (goal == 12 ? 30 : 350) : c == 11 || c == 13 ? 90 : 0);
    for (const auto& object : d.objects)
        for (int value : object) out << QString::number(value);
    out << "9999";
    if (v >= 2.5f)
        for (int t = 1; t <= 150; ++t) out << "";
    return out;
}

// A field description of the 2.0x form (35 lines).
inline void Field20x(QStringList& out, int code, int labelTop, int labelFont, int boxLeft, int boxTop,
                     const QString& caption, const QString& text) {
    out << "x" << QString::number(code) << "12" << QString::number(labelTop) << QString::number(labelFont)
        << "1" << "2" << "3" << "" << "" << QString::number(boxLeft) << QString::number(boxTop) << "10" << "4"
        << "5" << "6";
    for (int i = 17; i <= 28; ++i) out << "";
    out << caption << "" << text;
    for (int i = 32; i <= 35; ++i) out << "";
}

inline QStringList TextDrillRecord20x(const TextDrill& d, const QString& description = "Un") {
    QStringList out;
    for (int n = 1; n <= 25; ++n)
        Field20x(out, n == 7 ? 0 : 4, 100, n == 5 ? 6 : 12, 500, 300, QString("Champ %1").arg(n),
                 n == 1 ? d.cat1 : n == 2 ? d.cat2 : n == 3 ? d.title : n == 10 ? description : QString());
    for (const auto& line : d.lines) {
        out << "1";
        for (size_t c = 1; c < line.size(); ++c) out << QString::number(line[c]);
        out << "99999";
    }
    out << "99999";
    for (const auto& object : d.objects)
        for (int value : object) out << QString::number(value);
    out << "99999";
    return out;
}

// A text exchange file of drills.
inline QByteArray TextDrillFile(const QString& version, const std::vector<TextDrill>& drills,
                                const QString& signature = "Puckforge - Export") {
    const float v = version.toFloat();
    QStringList out{signature, "DRILL", version, QString::number(drills.size())};
    const int skipped = v < 2.1f ? 6 : 5;
    for (int i = 0; i < skipped; ++i) out << "";
    for (const TextDrill& d : drills) out << (v < 2.1f ? TextDrillRecord20x(d) : TextDrillRecord(v, d));
    return TextFile(out);
}

// The program folder as files and bytes, the scratch folder aside.
inline std::map<QString, QByteArray> ProgramFiles() { return FolderFiles(ProgramFolder()); }

}  // namespace pf::test
