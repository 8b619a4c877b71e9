#pragma once
// Stand-in for the practice plans until they are built: the practice globals,
// the sheet cover and the practice commands start-up and the main window call.
#include "model/practice_tables.h"

#include <QString>
#include <cstdint>

namespace pf {

extern QString gPracticeName;

// Empties the practice-header tables (start-up).
void CreateHeaderTables();

void HideHeaderBox();
void NewPracticeSheet(const QString& templateName);
void OuvrirPractice();
void PractSavePractice(int16_t first, int16_t import, int16_t content);
void PractSavePracticeAs(int16_t flag);
void DeletePractice();
void PractShowTitle();
void PractReadFileInfo();
void showLoadPrevMess();
void LoadTemplInSeq_Click();
void GetFirstSeqSection(int16_t section, int16_t& first, int16_t& flag);
void SaveSectHeader(int16_t section, int16_t flag);
void GetFirstDrillSection(int16_t section, int16_t& first);
void DeleteCurrentSection(int16_t& first, int16_t unused);
extern int16_t gPracticeCount;  // practices listed in the practice index
// Loads practice row of the index (conversion flag in success, which the load
// clears when it fails).
void PractLoadPract(int16_t row, int16_t& success, const QString& path, int16_t flag1, int16_t flag2);
void PasteSectHeader(int16_t section);
void PractDelSeq(int16_t section);
void InsertCurrentDrill(int16_t source, int16_t bankRow, int16_t& firstSection, int16_t single,
                        int16_t flag2, int16_t flag3);

}  // namespace pf
