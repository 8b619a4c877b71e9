// The description on the main window: what marks it changed in each mode, Esc,
// its popup menu and font dialog, the lines-only form and back, and a
// description formatted through the window that survives save and reopen.
#include "edit_state_names.h"
#include "sheet_fixture.h"

#include "drills/drill_display.h"
#include "drills/drill_save.h"
#include "banks/bank_catalogue.h"
#include "model/bank_tables.h"
#include "platform/beep.h"
#include "sheet/description.h"
#include "sheet/text_size_steps.h"

#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

using namespace pf;

namespace {

// The work area into which the fixture opens the template; the changed mark and the field rows
// checked below are those of this slot.
constexpr int kSlot = test::kFirstWorkArea;

// Places the caret at `start` and selects `length` characters, with the keys.
void SelectByKeys(RichTextBox* box, int start, int length) {
    // Ctrl+Home drops any old selection and gives a fixed start. Plain Right then moves the caret
    // and Shift+Right extends the selection from there. The end of a paragraph takes one step too:
    // after the 15 letters and blanks of "Passe au centre", the next paragraph starts at 16.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < start; ++i) QTest::keyClick(box, Qt::Key_Right);
    for (int i = 0; i < length; ++i) QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
}

// What a reader sees of a document: each paragraph's alignment, each run's
// text and format, each picture's size and pixels.
QStringList DocumentView(const QTextDocument& document) {
    // Two documents are compared through these lines, not through their RTF, which may be written
    // differently for the same look.
    QStringList view;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The mask drops the vertical flags, so the number can be compared with a plain value such
        // as int(Qt::AlignHCenter).
        view << QString("paragraph align=%1").arg(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            // A picture is a fragment as well, whose text is just a placeholder character; it is
            // described by size and pixels and must not reach the text branch.
            if (f.isImageFormat()) {
                const QTextImageFormat image = f.toImageFormat();
                const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
                // The document may hold the picture as a pixmap or as an image, depending on how
                // it came in. Both are brought to one pixel format, so that equal pictures give
                // equal bytes.
                const QImage pixels = (resource.typeId() == QMetaType::QPixmap ? resource.value<QPixmap>().toImage()
                                                                               : resource.value<QImage>())
                                          .convertToFormat(QImage::Format_ARGB32);
                // A picture whose resource is gone gets a text of its own, so a lost picture
                // differs from a kept one. At 4 bytes a pixel the rows have no padding: 24x16
                // gives 1536 bytes, all of them pixels.
                const QByteArray bits = pixels.isNull() ? QByteArray("no picture")
                                                        : QByteArray(reinterpret_cast<const char*>(pixels.constBits()),
                                                                     pixels.sizeInBytes());
                view << QString("picture %1x%2 %3").arg(image.width()).arg(image.height())
                            .arg(QString(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex()));
                continue;
            }
            // The format as the reader sees it: what the run does not set comes from the document.
            const QFont font = f.font().resolve(document.defaultFont());
            // A run without a colour of its own counts as black, so it equals one in which black
            // is written out.
            const QColor colour = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
            view << QString("run '%1' font=%2 size=%3 b=%4 i=%5 u=%6 colour=%7")
                        .arg(fragment.text(), font.family())
                        .arg(font.pointSizeF())
                        .arg(font.bold())
                        .arg(font.italic())
                        .arg(font.underline())
                        .arg(colour.name());
        }
    }
    return view;
}


// The two blocks differ in colour, size and place, so a picture that comes back mirrored or with
// red and blue exchanged gives another hash.
QImage Picture() {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(2, 2, 10, 12, QColor(200, 20, 20));
    p.fillRect(13, 4, 9, 8, QColor(20, 20, 200));
    return image;
}

// Falls back to the first entry where the font is not installed. The save and reopen test still
// holds then, as it compares the text with itself and not with a font name.
int FontIndex(QComboBox* list, const QString& family) {
    const int index = list->findText(family);
    return index >= 0 ? index : 0;
}

}  // namespace

// The marks and the mode are globals shared by the tests: a test clears the marks just before the
// action it measures, and one that sets gEditState puts c_ModeIdle back at its end.
class DescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void modifiedByMode_data();
    void modifiedByMode();
    void gotFocusMakesItTheActiveText();
    void escActsAsARightPressAndMarksNothing();
    void popupMenu();
    void fontDialog();
    void fontDialogCancelled();
    void linesOnlyForm_data();
    void linesOnlyForm();
    void linesOnlyCommandBeepsWithoutDescription();
    void formattedDescriptionSurvivesSaveAndReopen();
};

// The last three columns are the marks expected after one typed key. The description's own mark is
// set in all three modes; the drill's is set in drill editing and the practice's in practice mode.
void DescriptionTest::modifiedByMode_data() {
    QTest::addColumn<EditState>("mode");
    QTest::addColumn<int>("descChanged");
    QTest::addColumn<int>("practiceChanged");
    QTest::addColumn<int>("slotModified");
    QTest::newRow("drill editing") << c_ModeIdle << 1 << 0 << 1;
    QTest::newRow("practice mode") << c_ModePractice << 1 << 1 << 0;
    QTest::newRow("import review") << c_ModeImport << 1 << 0 << 0;
}

void DescriptionTest::modifiedByMode() {
    QFETCH(EditState, mode);
    QFETCH(int, descChanged);
    QFETCH(int, practiceChanged);
    QFETCH(int, slotModified);
    test::SheetFixture f;
    // A locked box would not take the key.
    f.Description()->SetLocked(false);
    // Set after the fixture is built, since its constructor asks for the idle mode.
    gEditState = mode;
    gDescChanged = gPracticeChanged = 0;
    gSlotModified[kSlot] = 0;
    // A key typed in the box.
    QTest::keyClick(f.Description(), Qt::Key_X);
    QCOMPARE(int(gDescChanged), descChanged);
    QCOMPARE(int(gPracticeChanged), practiceChanged);
    QCOMPARE(int(gSlotModified[kSlot]), slotModified);
    gEditState = c_ModeIdle;
}

void DescriptionTest::gotFocusMakesItTheActiveText() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    f.Focus(f.Description());
    // The active text is told by number: 1 and up for the fields, 10 for the description, 0 for
    // none.
    QCOMPARE(int(gTextTarget), 10);
    QCOMPARE(TextBack(f.Description()), kActiveTextBack);
    QCOMPARE(TextBack(f.Field(3)), kInactiveTextBack);
    // While the program fills the box, a focus does nothing.
    CheckTextBoxExit();
    // With tracking off the description ignores the focus, so the target stays at the 3 that field
    // 3 has just set.
    gDescTrackChanges = false;
    f.Focus(f.Field(3));
    f.Focus(f.Description());
    QCOMPARE(int(gTextTarget), 3);
    gDescTrackChanges = true;
    // While a line is drawn the description beeps and does not become active.
    f.Focus(f.Field(3));
    gEditState = c_ModeDrawing;
    // The count runs on through the whole program, so the difference is compared, not the total.
    const int beeps = BeepCount();
    f.Focus(f.Description());
    QCOMPARE(BeepCount(), beeps + 1);
    // Not 3 any more: the edit of field 3 has ended although the description did not take its
    // place.
    QCOMPARE(int(gTextTarget), 0);
    gEditState = c_ModeIdle;
}

void DescriptionTest::escActsAsARightPressAndMarksNothing() {
    test::SheetFixture f;
    f.Focus(f.Description());
    // Cleared once the box has the focus, so the marks checked below can come from Esc alone.
    gDescChanged = 0;
    gSlotModified[kSlot] = 0;
    QTest::keyClick(f.Description(), Qt::Key_Escape);
    QCOMPARE(int(gTextTarget), 0);
    QCOMPARE(int(gDescChanged), 0);
    QCOMPARE(int(gSlotModified[kSlot]), 0);
    // Esc in a locked description does nothing.
    f.Focus(f.Description());
    f.Description()->SetLocked(true);
    QTest::keyClick(f.Description(), Qt::Key_Escape);
    // The same key that gave 0 above leaves the description active here.
    QCOMPARE(int(gTextTarget), 10);
}

void DescriptionTest::popupMenu() {
    test::SheetFixture f;
    RichTextBox* box = f.Description();
    // A known text of 11 characters, "Passe et va", on which the selections below count their
    // positions.
    box->SetTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Passe et va\\par}");
    // The click goes to the viewport, the inner widget through which a Qt text box gets its mouse
    // events.
    QTest::mouseClick(box->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(f.form->PopUpMenu("mnuRTFPopUp")->isVisible());
    // The commands below are triggered directly, so the open menu is put away first.
    f.form->PopUpMenu("mnuRTFPopUp")->hide();
    box->SetSelStart(0);
    box->SetSelLength(5);
    gDescChanged = 0;
    gSlotModified[kSlot] = 0;
    // Copying changes nothing, so it marks nothing.
    f.form->Menu("mnuRTFCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Passe"));
    QCOMPARE(int(gDescChanged), 0);
    QCOMPARE(int(gSlotModified[kSlot]), 0);
    // Takes the same five characters that were copied. The blank after them stays, so the text
    // starts with one, and the paste at position 0 needs none of its own.
    f.form->Menu("mnuRTFCut")->trigger();
    QCOMPARE(box->Text(), QString(" et va"));
    QCOMPARE(int(gDescChanged), 1);
    QCOMPARE(int(gSlotModified[kSlot]), 1);
    box->SetSelStart(0);
    QGuiApplication::clipboard()->setText("Tir");
    f.form->Menu("mnuRTFPaste")->trigger();
    QCOMPARE(box->Text(), QString("Tir et va"));
    // Characters 3 to 5 are " et": without them "Tir et va" becomes "Tir va".
    box->SetSelStart(3);
    box->SetSelLength(3);
    f.form->Menu("mnuRtfDelete")->trigger();
    QCOMPARE(box->Text(), QString("Tir va"));
    // Takes back the last step, the deletion, and leaves the paste before it in place.
    f.form->Menu("mnuRTFUndo")->trigger();
    QCOMPARE(box->Text(), QString("Tir et va"));
}

void DescriptionTest::fontDialog() {
    test::SheetFixture f;
    RichTextBox* box = f.Description();
    box->SetTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 plain \\b bold\\b0\\par}");
    box->selectAll();
    // A selection partly bold has no single value. The dialog must cope with that and then set the
    // whole selection alike.
    QVERIFY(!box->SelBold().has_value());
    // The size field left empty; bold set for the whole selection.
    ScriptAnswer(QVariantMap{{"bold", true}, {"size", 0}, {"color", 0xFF}});
    gDescChanged = 0;
    f.form->Menu("mnuRTFFont")->trigger();
    QCOMPARE(DialogsShown().last().kind, QString("Font"));
    QCOMPARE(box->SelBold(), std::optional<bool>(true));
    // A size of 0 in the answer stands for the empty field and gives 8, not the 10 points (\fs20)
    // the text had.
    QCOMPARE(box->SelFontSize(), std::optional<double>(8));
    QCOMPARE(box->SelColor(), std::optional<int32_t>(0xFF));
    // The answer names no font, so the one in the text stays.
    QCOMPARE(box->SelFontName(), std::optional<QString>("Arial"));
    QCOMPARE(int(gDescChanged), 1);
    // The dialog must leave the window in the mode it was opened from.
    QCOMPARE(gEditState, c_ModeIdle);
}

void DescriptionTest::fontDialogCancelled() {
    test::SheetFixture f;
    RichTextBox* box = f.Description();
    box->SetTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 plain\\par}");
    // The full RTF is kept, so that a change of format shows as well as one of text.
    const QString before = box->TextRTF();
    box->selectAll();
    gDescChanged = 0;
    // An empty QVariant is the scripted form of a cancelled dialog.
    ScriptAnswer(QVariant());
    f.form->Menu("mnuRTFFont")->trigger();
    QCOMPARE(box->TextRTF(), before);
    QCOMPARE(int(gDescChanged), 0);
}

// The answer is brought into the range 10 to 30: 5 is raised and 45 lowered. One without digits
// counts as too small and gives 10.
void DescriptionTest::linesOnlyForm_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("spacing");
    QTest::newRow("5 gives 10") << "5" << 10;
    QTest::newRow("45 gives 30") << "45" << 30;
    QTest::newRow("no digits give 10") << "x" << 10;
    QTest::newRow("an empty answer gives 10") << "" << 10;
    // Halves go to the even number: 12.5 falls to 12 while 13.5, in the next row, rises to 14.
    // Rounding halves up would give 13 here.
    QTest::newRow("12.5 gives 12") << "12.5" << 12;
    QTest::newRow("13.5 gives 14") << "13.5" << 14;
}

void DescriptionTest::linesOnlyForm() {
    QFETCH(QString, answer);
    QFETCH(int, spacing);
    test::SheetFixture f;
    // Kept from before the switch, to be compared with the lines' box and, after the way back,
    // with the restored description.
    const QString description = gFieldStrs[kSlot][kRowDescription][kFieldText];
    const auto descriptionRow = gFieldInts[kSlot][kRowDescription];
    gSlotModified[kSlot] = 0;
    // The answers are used in the order they are queued: OK for the warning, then the text for the
    // spacing question.
    ScriptAnswer(int(vbOK));
    ScriptAnswer(answer);
    f.form->Menu("mnuDescLine")->trigger();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY(MessagesShown()[0].startsWith(QString::fromUtf8("Cette action va remplacer le contenu de la section Description par des lignes horizontales.")));
    QCOMPARE(DialogsShown().last().text, QString::fromUtf8("Entrez une valeur pour la distance désirée entre les lignes (un chiffre entre 10 et 30)."));
    QCOMPARE(DialogsShown().last().title, QString(" "));
    const auto& ruled = gFieldInts[kSlot][kRowFreeText];
    // The distance between the lines is stored as the font size of the row of underscores, so the
    // spacing needs no column of its own.
    QCOMPARE(int(ruled[kBoxFontSize]), spacing);
    // In these rows -1 means shown and 0 hidden. The two boxes change places, so exactly one of
    // them is on.
    QCOMPARE(int(ruled[kBoxVisible]), -1);
    QCOMPARE(int(gFieldInts[kSlot][kRowDescription][kBoxVisible]), 0);
    for (int column : {kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, kBoxMultiLine})
        QCOMPARE(ruled[column], descriptionRow[column]);
    QCOMPARE(gFieldStrs[kSlot][kRowFreeText][kBoxFontName], QString("Courier new"));
    // The ruled lines are plain text: 800 underscores in a fixed-width font, put into a box with
    // the description's place and size.
    QCOMPARE(gFieldStrs[kSlot][kRowFreeText][kFieldText], QString(800, '_'));
    QVERIFY(f.Description()->isHidden());
    auto* ruledBox = static_cast<QPlainTextEdit*>(f.Ctl("tbText(19)"));
    QVERIFY(!ruledBox->isHidden());
    // The lines can be looked at but not typed over.
    QVERIFY(ruledBox->isReadOnly());
    QCOMPARE(ruledBox->toPlainText(), QString(800, '_'));
    // The command works as a switch, and its text names the form it would change to.
    QCOMPARE(f.form->Menu("mnuDescLine")->text(), QString("Description mode normal"));
    // The switch is kept with the drill: the drill is marked changed.
    QCOMPARE(int(gSlotModified[kSlot]), 1);

    // Back to the normal form: the description as it was.
    ScriptAnswer(int(vbOK));
    // The way back needs one answer, as it asks for no spacing.
    f.form->Menu("mnuDescLine")->trigger();
    QVERIFY(MessagesShown().last().startsWith(QString::fromUtf8("Voulez-vous retirer les lignes")));
    QVERIFY(!f.Description()->isHidden());
    QVERIFY(ruledBox->isHidden());
    // The description's text stayed in its own row while the lines were shown, so it comes back
    // unchanged.
    QCOMPARE(gFieldStrs[kSlot][kRowDescription][kFieldText], description);
    QCOMPARE(f.form->Menu("mnuDescLine")->text(), QString("Description avec LIGNE seulement"));
}

void DescriptionTest::linesOnlyCommandBeepsWithoutDescription() {
    test::SheetFixture f;
    // With the description hidden the command has nothing to replace: it beeps and returns before
    // it asks anything.
    f.Description()->hide();
    const int beeps = BeepCount();
    f.form->Menu("mnuDescLine")->trigger();
    QCOMPARE(BeepCount(), beeps + 1);
    QVERIFY(DialogsShown().isEmpty());
    // Cancelling the question changes nothing.
    f.Description()->show();
    // One answer is enough: after Cancel the spacing is not asked for.
    ScriptAnswer(int(vbCancel));
    f.form->Menu("mnuDescLine")->trigger();
    QVERIFY(!f.Description()->isHidden());
    QCOMPARE(int(gFieldInts[kSlot][kRowFreeText][kBoxVisible]), 0);
}

void DescriptionTest::formattedDescriptionSurvivesSaveAndReopen() {
    test::SheetFixture f;
    // Gives the test a bank of its own to save into; the count of 1 after the save and the
    // reopening as drill 1 rely on it.
    test::PrepareOneCategoryBank();
    RichTextBox* box = f.Description();
    f.Field(1)->setText("Attaque");
    f.Field(2)->setText("Sortie de zone");
    f.Focus(f.Field(3));
    QTest::keyClicks(f.Field(3), "Sortie en fond de zone");
    // The title (bold in the template) in italic red through the panel.
    QVERIFY(f.Check("Bold")->isChecked());
    f.PressStyle("Italic");
    // Entry 9 of the colour list is the red that is checked further down as (255, 0, 0).
    f.Choose(f.Combo("TextColorCombo"), 9);

    f.Focus(box);
    // Clears the template's own description, as the positions used below count from an empty box.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, "Passe au centre");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "Tir sur la reprise");
    // The alignment applies to the paragraph with the caret, so the key comes after its text and
    // before the Return that starts the next.
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);  // second paragraph centred
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "Retour ");
    // The picture goes through the clipboard and the paste key, the way a user brings one in.
    QGuiApplication::clipboard()->setImage(Picture());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_R, Qt::ControlModifier);  // third paragraph right-aligned
    // "Passe" bold, "au" italic, "centre" underlined, "Tir" blue in a serif face, "reprise" larger.
    SelectByKeys(box, 0, 5);
    f.PressStyle("Bold");
    SelectByKeys(box, 6, 2);
    f.PressStyle("Italic");
    SelectByKeys(box, 9, 6);
    f.PressStyle("Underline");
    SelectByKeys(box, 16, 3);
    f.Choose(f.Combo("TextColorCombo"), 12);
    f.Choose(f.form->FontList, FontIndex(f.form->FontList, "DejaVu Serif"));
    SelectByKeys(box, 27, 7);
    // Two clicks on the size arrow act on the selection and must end at 14, so "reprise" differs
    // from its neighbours in size.
    UpDown1_UpClick();
    UpDown1_UpClick();
    QCOMPARE(box->SelFontSize(), std::optional<double>(14));
    test::Shoot(*f.form, "drill_sheet_formatted");
    // Scrolled down to the description: a quick redisplay keeps every format.
    f.form->VScroll->setValue(std::min(f.form->VScroll->maximum(), 250));
    test::Shoot(*f.form, "drill_sheet_formatted_description");
    // Scrolled back to the top before the look is recorded, so the formats have been through a
    // redisplay in both directions.
    f.form->VScroll->setValue(0);
    QCOMPARE(f.Field(3)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QVERIFY(f.Field(3)->font().italic());

    // Recorded from the box before the save; after reopening, the document must give these same
    // lines.
    const QStringList typed = DocumentView(*box->document());
    // Makes sure that the picture and the centring did get in: if both were lost already here, the
    // comparison at the end would still pass.
    QVERIFY(typed.join('\n').contains("picture 24x16"));
    QVERIFY(typed.join('\n').contains("paragraph align=" + QString::number(int(Qt::AlignHCenter))));
    int16_t slot = kSlot;
    // Must come before SaveDrill: it takes what the window shows into the arrays of the work area.
    StoreDisplayedArray(slot);
    SaveDrill(slot);
    QCOMPARE(int(gDrillCount), 1);
    // Wipes the arrays and then the window. The empty box checked below proves that what appears
    // later was read from the bank and not left over on the screen.
    ClearArrays(kSlot, kSlot + 8, true);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QVERIFY(box->Text().isEmpty());

    // Names the work area that is to receive the drill, so it is set before DisplayDrill.
    gCurrentSlot = kSlot;
    DisplayDrill(1, kAllSequences);
    // One comparison for the whole description: text, fonts, sizes, colours, alignments and the
    // pixels of the picture.
    QCOMPARE(DocumentView(*box->document()), typed);
    QCOMPARE(f.Field(3)->text(), QString("Sortie en fond de zone"));
    // The title is a field outside the description's document, so its formats are checked
    // separately.
    QVERIFY(f.Field(3)->font().bold());
    QVERIFY(f.Field(3)->font().italic());
    QCOMPARE(f.Field(3)->palette().color(QPalette::Text), QColor(255, 0, 0));
    test::Shoot(*f.form, "drill_sheet_reopened");
}

QTEST_MAIN(DescriptionTest)
#include "test_description.moc"
