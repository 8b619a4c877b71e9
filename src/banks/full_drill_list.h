#pragma once
// OuvrirListAll and its compact twin OuvrirListAllComp: every drill of the
// current bank in four columns (category #1, category #2, title, number of
// sequences), sorted by any name column, with draggable column borders, a
// quick preview and the opening of the chosen drill. The full window also has
// the quick-load mode (the first sequence into the current sequence) and a
// hidden export of the list to the desktop.
#include "banks/drill_list_rows.h"
#include "platform/window_support.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

struct FullListTwin;

class OuvrirListAll : public FormWindow {
public:
    // compact: the OuvrirListAllComp twin; quickSequenceLoad: the full list
    // that loads a drill into the sequence shown.
    OuvrirListAll(QWidget* owner, bool compact, bool quickSequenceLoad = false);
    ~OuvrirListAll() override;

    QListWidget* ListAll = nullptr;
    QPushButton* Cat1But = nullptr;
    QPushButton* Cat2But = nullptr;
    QPushButton* Titlebut = nullptr;
    QPushButton* Cat1_2Sep = nullptr;
    QPushButton* Cat2_TSep = nullptr;
    QPushButton* Ouvrir = nullptr;
    QPushButton* Annuler = nullptr;
    QCheckBox* KeepOpen = nullptr;
    QPushButton* PreviewDrill = nullptr;
    QPushButton* CompBut = nullptr;
    QPushButton* CatWinBut = nullptr;
    QLabel* NumOfSeq = nullptr;
    QLabel* Label1 = nullptr;      // full window only
    QPushButton* CreateFile = nullptr;  // full window only

    int16_t WindowNumber() const;
    const ListColumns& Columns() const { return columns_; }

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    // Lists the drills anew; ToFile also writes the list to a text file.
    void RefreshList(bool ToFile = false);
    void PosiColumnTitles();
    void SaveColumnWidths();
    void ShowEye();
    void SortBy(int order);  // Cat1But_Click, Cat2But_Click, Titlebut_Click
    void ListAll_Click();
    void ListAll_DblClick();
    void ListAll_MouseDown(Qt::MouseButton button);
    void ListAll_KeyDown(int keyCode);
    void Ouvrir_Click();
    void PreviewDrill_Click();
    void KeepOpen_Click();
    void Annuler_Click();
    void CompBut_Click();
    void CatWinBut_Click();
    void CreateFile_Click();
    // The separators: press, move (left button held), release; x in pixels of
    // the window.
    void Separator_MouseDown(QPushButton* separator, int pointerX);
    void Separator_MouseMove(QPushButton* separator, int pointerX, Qt::MouseButtons buttons);
    void Separator_MouseUp(QPushButton* separator);

    // The keys that, typed in the list and followed by the space bar, show CreateFile.
    static QString HiddenKeySequence();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const FullListTwin& twin_;
    ListColumns columns_;
    int rememberedRow_ = 0;
    int pointerTwips_ = 0;
    QString typedKeys_;
    bool quickLoad_ = false;
    bool filling_ = false;
};

// The Windows colours of the column title buttons.
constexpr uint32_t kActiveSortColour = 0x80000014;  // 3-D highlight
constexpr uint32_t kOtherSortColour = 0x8000000F;   // button face

}  // namespace pf
