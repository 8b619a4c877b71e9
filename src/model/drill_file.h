#pragma once
// The drill file: a container holding one drill's header, its drill text and,
// when the drill carries a logo, the logo picture.
//   "data": "Logo=" n "TemplL=" n "-RinkImag=" n "@?@VersionNum=4@?@Content=" k "@?@"
//   then Ar<slot>Dr.tth of DrillDB, RiLog.tth (logo), EmptyLg.tth, EmptyRI.tth
#include "platform/zip_archive.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace pf {

constexpr int kDrillFileVersion = 4;
constexpr int16_t kContentDrill = 1;
constexpr int16_t kContentDrillTemplate = 3;

// templateLogo and rinkPicture: the file also carries a template logo and a
// rink picture (written as the placeholders EmptyLg.tth and EmptyRI.tth).
QString DrillFileHeader(int16_t logoState, bool templateLogo, bool rinkPicture, int16_t contentKind);

// Packs Ar<slot>Dr.tth (already written) and the pictures into the drill file;
// false when the file was not written (an old file stays whole).
bool Zip_CreateDrillFile(int16_t slot, int16_t logoState, bool templateLogo, bool rinkPicture,
                         const QString& target, int16_t contentKind);
// The same with the bytes of Ar<slot>Dr.tth as they were just written, which
// are not read again.
bool Zip_CreateDrillFile(int16_t slot, const QByteArray& drillText, int16_t logoState, bool templateLogo,
                         bool rinkPicture, const QString& target, int16_t contentKind);
// Checks the header's version and unpacks the drill text into Ar<slot>Dr.tth
// and the logo into the slot's picture. A drill of a newer version is refused
// with its message: tooNew := true, nothing unpacked, logoState untouched. With
// drillText, the bytes put into Ar<slot>Dr.tth are given there too (nothing
// when the text was not unpacked).
void Zip_UnzipOneDrill(int16_t slot, const QString& path, int16_t& logoState, bool& tooNew,
                       std::optional<QByteArray>* drillText = nullptr);

// The drill text of a drill file held in memory, unpacked as Zip_UnzipOneDrill
// unpacks it but into memory alone, nothing else of the file read and no
// message shown; `header` gets the file's header, `tooNew` whether it is of a
// newer version. Nothing when the file does not open, is of a newer version or
// its text does not unpack.
std::optional<QByteArray> UnzipDrillText(const QByteArray& file, const QString& name, QString& header, bool& tooNew);

// The drill text of an open drill file: the member after the header, or, in a
// file another tool re-ordered, the one named as the writer names it.
ZipEntry DrillTextEntry(const ZipArchive& zip);

// The version of a drill file's header: "." or "," as decimal separator;
// absent 0; a value that is no number raises error 13.
double DrillHeaderVersion(const QString& header);

}  // namespace pf
