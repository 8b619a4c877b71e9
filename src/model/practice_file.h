#pragma once
// The practice file: a container holding one practice plan.
//   "data": NumOfSections, LogosOK, VersionNum, Flex1, Content, HeaderSize
//   then PrTmp.tth, tmpRL1.bmp and tmpRL2.bmp (with LogosOK 1), and three
//   entries a section:
//   its logo (RiLog<i>.tth, or EmptyLg.tth without logo), EmptyLg.tth, EmptyRI.tth.
// The older form: no VersionNum, "data", PrTmp.tth, then three entries a
// section whose third is the section's rink-picture file.
#include "model/file_container.h"

#include <QString>
#include <cstdint>

namespace pf {

constexpr int16_t kContentPractice = 0;
constexpr int16_t kContentPracticeTemplate = 4;

// The header: LogosOK=1 when tmpRL1.bmp and tmpRL2.bmp follow the practice text.
QString PracticeFileHeader(int16_t sections, int16_t contentKind, int16_t headerSize, bool headerLogoEntries = true);

// Packs PrTmp.tth (already written), the two header logos and the logos of
// sections 1..sections (slots 1..sections) into the practice file; false when
// the file was not written (the old file, if any, stays whole). The header
// logos are left out, and LogosOK is 0, when neither is shown and no section
// has a logo. Pictures go from memory into the file: none is left on disk.
bool Zip_CreatePractFile(const QString& target, int16_t sections, int16_t contentKind);
// Unpacks a practice file: PrTmp.tth back into the program folder; with
// logoHandling 1 the header logos, with 2 also the section logos. False when a
// step failed (reported, unless `errors` leaves it to the caller, who tells
// it in its own words): the practice is not to be used.
bool Zip_UnzipOnePractice(const QString& path, int16_t& flex1, int16_t logoHandling,
                          StepErrors errors = StepErrors::Reported);

}  // namespace pf
