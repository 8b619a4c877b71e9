// The rich text box: RTF as a Windows rich text box writes it, read into a
// document and written back; plain text; the box's selection properties.
#include "platform/rich_text.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace pf;

namespace {

// The rows below refer to these tables by number: \f0 is Arial, \f1 Times New Roman, \f2 Courier
// New. The colour table opens with an empty entry, so \cf1 is red, \cf2 blue and \cf0 the
// automatic colour. Renumbering either table changes the expected strings.
const QString kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n";

QString Rtf(const QString& body) { return kHeader + "\\viewkind4\\uc1" + body + "\r\n}\r\n"; }

// One line per document: each paragraph as "<alignment>:" and its runs as
// "[font size styles colour]text", paragraphs joined by " | ".
QString Describe(const QTextDocument& doc) {
    QStringList paragraphs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // The flags are tested one by one because the alignment value may carry vertical bits as
        // well; whatever is not centred, right or justified is shown as left.
        const Qt::Alignment a = block.blockFormat().alignment();
        QString line = (a & Qt::AlignHCenter) ? "C:" : (a & Qt::AlignRight) ? "R:" : (a & Qt::AlignJustify) ? "J:" : "L:";
        // An empty paragraph has no fragments, so its line is the bare "L:" without brackets.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // The list may hold a substitute face after the name given in the text; the first
            // entry is the one to compare.
            const QStringList families = f.fontFamilies().toStringList();
            QString run = "[" + (families.isEmpty() ? QString("?") : families.first()) + " " +
                          QString::number(f.fontPointSize());
            // Medium is 500, so demi-bold (600) and bold (700) both count as bold.
            if (f.fontWeight() > QFont::Medium) run += " b";
            if (f.fontItalic()) run += " i";
            if (f.fontUnderline()) run += " u";
            if (f.fontStrikeOut()) run += " s";
            // A run without this property has the automatic colour. That keeps it apart from
            // explicit black, which prints as #000000.
            if (f.hasProperty(QTextFormat::ForegroundBrush)) run += " " + f.foreground().color().name();
            line += run + "]" + it.fragment().text();
        }
        paragraphs << line;
    }
    return paragraphs.join(" | ");
}

// The paste a keystroke Ctrl+V makes, without the system clipboard.
struct PasteBox : RichTextBox {
    using RichTextBox::insertFromMimeData;
};

}  // namespace

// A slot ending in _data supplies the rows for the slot of the same name; the others run once. The
// slots build their own documents and boxes. The font resolver is the one setting made outside
// them, and the slot that sets it also clears it.
class TestRichText : public QObject {
    Q_OBJECT
private slots:
    void readsWhatTheBoxWrites_data();
    void readsWhatTheBoxWrites();
    void writesTheBoxsForm();
    void roundTripKeepsFormats_data();
    void roundTripKeepsFormats();
    void accentsAndUnicode_data();
    void accentsAndUnicode();
    void damagedTextReadsWithoutCrash();
    void plainTextInput();
    void picturesAreKeptAndSkippedInText();
    void boxSelectionProperties();
    void boxSetsFormatsOnTheSelection();
    void boxChangeOnlyForEdits();
    void boxLockedRefusesTyping();
    void boxFontsThroughTheResolver();
    void formatRangeDrawsWholeLinesInTheRectangle();
    void pastedPictureGoesInAtTheCaret();
    void boxEventsForTheHandlers();
};

// "plain" is the text with CR LF between paragraphs and none at the end; "formats" is the notation
// of Describe.
void TestRichText::readsWhatTheBoxWrites_data() {
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("formats");
    // \fs counts half points, so \fs20 is shown as 10.
    QTest::newRow("one line") << Rtf("\\pard\\f0\\fs20 Skate to the blue line\\par")
                              << "Skate to the blue line" << "L:[Arial 10]Skate to the blue line";
    // One space after a control word only ends that word. After \b0 there are two, so the second
    // is text and the next run starts with a blank.
    QTest::newRow("bold and italic")
        << Rtf("\\pard\\f0\\fs20 Pass \\b hard\\b0  and \\i shoot\\i0\\par")
        << "Pass hard and shoot"
        << "L:[Arial 10]Pass [Arial 10 b]hard[Arial 10] and [Arial 10 i]shoot";
    // \cf0 goes back to the automatic colour, so the last run shows no colour at all rather than
    // black.
    QTest::newRow("underline, strike, colours")
        << Rtf("\\pard\\cf1\\ul\\f1\\fs24 Red\\cf2\\ulnone  blue\\cf0\\strike  gone\\strike0\\par")
        << "Red blue gone"
        << "L:[Times New Roman 12 u #ff0000]Red[Times New Roman 12 #0000ff] blue[Times New Roman 12 s] gone";
    // The single space before y belongs to \b0, hence "xy". \fs17 is 8.5 points, so the size
    // cannot be held as a whole number.
    QTest::newRow("ul0 and b0 forms")
        << Rtf("\\pard\\f2\\fs17\\ul\\b x\\ul0\\b0 y\\par") << "xy"
        << "L:[Courier New 8.5 b u]x[Courier New 8.5]y";
    // \pard puts the alignment back to left but leaves the character format: "right" is still
    // Arial 10. Without a \pard, \qj simply replaces the \qr before it.
    QTest::newRow("paragraphs and alignment")
        << Rtf("\\pard\\qc\\b\\f0\\fs28 Breakout\\b0\\par\r\n\\pard\\f0\\fs20 Two lines\\par\r\n\\pard\\qr right\\par\r\n\\qj just\\par")
        << "Breakout\r\nTwo lines\r\nright\r\njust"
        << "C:[Arial 14 b]Breakout | L:[Arial 10]Two lines | R:[Arial 10]right | J:[Arial 10]just";
    // CR LF in the source is not text; only \par ends a paragraph, so the second \par makes the
    // empty one.
    QTest::newRow("empty paragraph kept")
        << Rtf("\\pard\\f0\\fs20 A\\par\r\n\\par\r\nB\\par") << "A\r\n\r\nB"
        << "L:[Arial 10]A | L: | L:[Arial 10]B";
    // A closing \par adds no empty paragraph after it, and text left without one still counts as a
    // paragraph.
    QTest::newRow("last paragraph without par") << Rtf("\\pard\\f0\\fs20 A\\par B") << "A\r\nB"
                                                << "L:[Arial 10]A | L:[Arial 10]B";
    // A closing brace brings back the format in force at its opening: c inherits bold and 20
    // points from the outer group, and d is plain 10 points again.
    QTest::newRow("groups restore formats")
        << Rtf("\\pard\\f0\\fs20 a{\\b\\fs40 b{\\i c}}d\\par") << "abcd"
        << "L:[Arial 10]a[Arial 20 b]b[Arial 20 b i]c[Arial 10]d";
    // \plain takes the font named by \deff0, here Arial, and RTF's default size of 12 points, not
    // the 20 points used before.
    QTest::newRow("plain resets to the default font")
        << Rtf("\\pard\\f1\\fs40\\b x\\plain y\\par") << "xy" << "L:[Times New Roman 20 b]x[Arial 12]y";
    // \line stays within its paragraph as U+2028, while the plain text gives it the same CR LF as
    // a paragraph end.
    QTest::newRow("line, tab, escapes")
        << Rtf("\\pard\\f0\\fs20 a\\line b\\tab c \\\\ \\{d\\}\\par") << "a\r\nb\tc \\ {d}"
        << QString("L:[Arial 10]a") + QChar(0x2028) + "b\tc \\ {d}";
    // A group opened with \* may be dropped whole when its word is unknown; unknown words outside
    // such a group are passed over and the text after them is kept.
    QTest::newRow("ignorable and unknown groups")
        << Rtf("{\\*\\generator Riched20 10.0.19041;}\\pard\\nowidctlpar\\sa200\\sl276\\slmult1\\lang12\\f0\\fs20 "
               "ok{\\*\\bkmkstart x}\\par")
        << "ok" << "L:[Arial 10]ok";
    // These two groups carry no \* mark, so the reader has to know them by name or "Normal;" and
    // "Coach" would end up in the text.
    QTest::newRow("info and stylesheet skipped")
        << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s0 Normal;}}{\\info{\\author Coach}}"
           "\\pard\\f0\\fs20 text\\par}"
        << "text" << "L:[Arial 10]text";
    // \~ is a symbol, not a word, so no space ends it and the f follows directly.
    QTest::newRow("special characters")
        << Rtf("\\pard\\f0\\fs20 \\lquote a\\rquote  \\ldblquote b\\rdblquote  \\bullet  c\\endash d\\emdash e\\~f\\par")
        << QString::fromUtf8("‘a’ “b” • c–d—e\u00a0f")
        << QString::fromUtf8("L:[Arial 10]‘a’ “b” • c–d—e\u00a0f");
    // Here semicolons alone part the fonts; \f1 must still find Verdana.
    QTest::newRow("font table without groups")
        << "{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fnil Arial;\\f1\\fnil Verdana;}\\pard\\f1\\fs20 v\\par}"
        << "v" << "L:[Verdana 10]v";
}

void TestRichText::readsWhatTheBoxWrites() {
    QFETCH(QString, rtf);
    QFETCH(QString, plain);
    QFETCH(QString, formats);
    QTextDocument doc;
    // The document and the plain text are read by separate calls from the same source, so a change
    // to the reading must hold for both.
    ReadRtf(rtf, doc);
    QCOMPARE(Describe(doc), formats);
    QCOMPARE(RtfPlainText(rtf), plain);
}

void TestRichText::writesTheBoxsForm() {
    QTextDocument doc;
    doc.setDefaultFont(QFont("Arial", 10));
    ReadRtf(Rtf("\\pard\\f0\\fs20 Pass \\cf1\\b hard\\cf0\\b0\\par\r\n\\pard\\qc\\f1\\fs24 Shoot\\par"), doc);
    const QString rtf = WriteRtf(doc);
    // The tables are rebuilt from what the text uses: Courier New and blue stand in the source
    // header but not here, and the font families become \fnil.
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                            "{\\f1\\fnil\\fcharset0 Times New Roman;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                            "\\viewkind4\\uc1\\pard"),
             qPrintable(rtf));
    // Only what differs from the run before is written. The source turns colour and bold off
    // before \par; the writer does so at the next run, after \pard\qc.
    QVERIFY2(rtf.contains("\\f0\\fs20 Pass \\cf1\\b hard\\par\r\n\\pard\\qc\\cf0\\b0\\f1\\fs24 Shoot\\par"),
             qPrintable(rtf));
    QVERIFY(rtf.endsWith("\\par\r\n}"));
    // No colour: no colour table.
    QTextDocument plain;
    plain.setDefaultFont(QFont("Arial", 10));
    // Without an RTF opening this is taken as plain text and gets the document's default font,
    // which is written out as \fs20.
    ReadRtf("Just text", plain);
    const QString bare = WriteRtf(plain);
    QVERIFY(!bare.contains("colortbl"));
    QVERIFY2(bare.endsWith("\\viewkind4\\uc1\\pard\\f0\\fs20 Just text\\par\r\n}"), qPrintable(bare));
}

void TestRichText::roundTripKeepsFormats_data() {
    QTest::addColumn<QString>("rtf");
    QTest::newRow("styles and colours")
        << Rtf("\\pard\\cf1\\ul\\f1\\fs24 Red\\cf2\\ulnone  blue\\cf0\\strike  gone\\strike0\\b\\i  bi\\par");
    QTest::newRow("alignment and empty paragraphs")
        << Rtf("\\pard\\qc\\f0\\fs28 T\\par\r\n\\par\r\n\\pard\\qr\\fs16 r\\par\r\n\\pard\\qj j\\par\r\n\\pard l\\par");
    // The two negative numbers form a surrogate pair: 65536 - 10179 = 0xD83D and 65536 - 8704 =
    // 0xDE00, together U+1F600. The halves must stay together and in order through the writing.
    QTest::newRow("escapes and characters")
        << Rtf("\\pard\\f0\\fs20 a\\line b\\tab \\\\\\{\\} \\'e9\\'80\\u937?\\u-10179?\\u-8704?\\par");
    // Black chosen through \cf1 and the automatic colour of \cf0 look alike on screen but must
    // stay two different runs.
    QTest::newRow("half point size and black") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                                                  "\\pard\\f0\\fs17\\cf1 black\\cf0 auto\\par}";
}

void TestRichText::roundTripKeepsFormats() {
    QFETCH(QString, rtf);
    QTextDocument first;
    ReadRtf(rtf, first);
    const QString written = WriteRtf(first);
    QTextDocument second;
    ReadRtf(written, second);
    QCOMPARE(Describe(second), Describe(first));
    // The second writing must equal the first byte for byte, so saving an unchanged text again
    // leaves it as it was.
    QCOMPARE(WriteRtf(second), written);
}

void TestRichText::accentsAndUnicode_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("plain");
    QTest::newRow("hex") << "\\'e9" << QString::fromUtf8("é");
    QTest::newRow("unicode with one skip") << "\\u233?" << QString::fromUtf8("é");
    // A hex escape counts as one fallback character, so the result is one é and not two.
    QTest::newRow("unicode skips its hex fallback") << "\\u233\\'e9" << QString::fromUtf8("é");
    QTest::newRow("uc2 skips two") << "\\uc2\\u8364??x" << QString::fromUtf8("€x");
    QTest::newRow("uc0 skips none") << "\\uc0\\u8364 x" << QString::fromUtf8("€x");
    QTest::newRow("negative unicode") << "\\u-3913?" << QString(QChar(char16_t(0xF0B7)));
    // From 0x80 to 0x9F Windows-1252 differs from Latin-1, where these bytes would be control
    // characters.
    QTest::newRow("1252 high range") << "\\'80\\'92\\'9c" << QString::fromUtf8("€’œ");
    QTest::newRow("literal UTF-8 text") << QString::fromUtf8("déjà") << QString::fromUtf8("déjà");
}

void TestRichText::accentsAndUnicode() {
    QFETCH(QString, body);
    QFETCH(QString, plain);
    QCOMPARE(RtfPlainText(Rtf("\\pard\\f0\\fs20 " + body + "\\par")), plain);
    // And written back as a rich text box writes them.
    QTextDocument doc;
    ReadRtf(Rtf("\\pard\\f0\\fs20 " + body + "\\par"), doc);
    QCOMPARE(RtfPlainText(WriteRtf(doc)), plain);
}

void TestRichText::damagedTextReadsWithoutCrash() {
    const QString whole = Rtf("{\\*\\generator x;}\\pard\\qc\\cf1\\b\\f1\\fs24 T\\'e9\\u233?am\\b0\\par\r\n"
                              "{\\pict\\pngblip\\picw1\\pich1 89504e47}\\pard bo{\\i dy}\\par");
    // The cuts run from the empty text to the whole one and so fall inside control words, hex
    // pairs, the header tables and the picture data. Nothing is compared here; the loop only has
    // to get through.
    for (int n = 0; n <= whole.size(); ++n) {
        QTextDocument doc;
        ReadRtf(whole.left(n), doc);  // each truncation reads as far as it goes
        RtfPlainText(whole.left(n));
    }
    QCOMPARE(RtfPlainText("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Hello wor"), QString("Hello wor"));
    QCOMPARE(RtfPlainText("{\\rtf1 A{\\b B}}} C}"), QString("AB"));  // nothing after the outer group
    QCOMPARE(RtfPlainText("{\\rtf1 A\\par}\r\n" + QString(QChar(0))), QString("A"));
    QCOMPARE(RtfPlainText("{\\rtf1 a{{{b"), QString("ab"));
    // One recursive call per brace could exhaust the stack at this depth. The groups must still be
    // counted exactly, or " after" would be taken as outside the outer group and lost.
    QCOMPARE(RtfPlainText("{\\rtf1 " + QString(100000, '{') + "deep" + QString(100000, '}') + " after}"),
             QString("deep after"));
    // An escape cut off before its digits are complete yields no character, and the text before it
    // stays.
    QCOMPARE(RtfPlainText("{\\rtf1 x\\'"), QString("x"));
    QCOMPARE(RtfPlainText("{\\rtf1 x\\'4"), QString("x"));
    QCOMPARE(RtfPlainText("{\\rtf1 x\\u"), QString("x"));
    QCOMPARE(RtfPlainText("{\\rtf1 x\\fs99999999999999999 y\\uc99999999999 \\u99999999999?z"), QString("xy"));
    // Colour parts outside 0 to 255 and a \cf beyond the table must not cost any text.
    QCOMPARE(RtfPlainText("{\\rtf1 {\\colortbl;\\red300\\green-5\\blue7;}\\cf9 c\\cf1 d}"), QString("cd"));
}

void TestRichText::plainTextInput() {
    QTextDocument doc;
    // Braces and the backslash are ordinary characters in plain text; only the line break has a
    // meaning and makes a second block.
    ReadRtf("Old drill\r\nsecond {line}\\", doc);
    QCOMPARE(doc.blockCount(), 2);
    QCOMPARE(RtfPlainText("Old drill\r\nsecond {line}\\"), QString("Old drill\r\nsecond {line}\\"));
    QCOMPARE(RtfPlainText(""), QString());
    // A plain description written back becomes rich text with the same words.
    const QString rtf = WriteRtf(doc);
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // The last backslash of the text is doubled before \par; written singly, it would join the
    // control word after it.
    QVERIFY(rtf.contains("second \\{line\\}\\\\\\par"));
    QCOMPARE(RtfPlainText(rtf), QString("Old drill\r\nsecond {line}\\"));
    // Control characters of an old description are dropped, as in rich text, so
    // that a save does not change the text.
    QTextDocument withControls;
    ReadRtf(QString("Old") + QChar(1) + QChar(0) + "\tdrill\r\nnext", withControls);
    QCOMPARE(DocumentPlainText(withControls), QString("Old\tdrill\r\nnext"));
    QTextDocument saved;
    ReadRtf(WriteRtf(withControls), saved);
    QCOMPARE(DocumentPlainText(saved), DocumentPlainText(withControls));
}

void TestRichText::picturesAreKeptAndSkippedInText() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // \picw and \pich give the size in pixels, the goal sizes the wanted size in twips, 1440 to
    // the inch. The two disagree on purpose, so that the checks show which one is used.
    const QString pict = "{\\pict{\\*\\picprop}\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450\r\n" +
                         QString::fromLatin1(png.toHex()) + "}";
    const QString wmf = "{\\pict\\wmetafile8\\picw2000\\pich1000\\picwgoal1440\\pichgoal720 0100090000}";
    // \shppict and \nonshppict hold the same picture for newer and older readers; taking both
    // would show it twice.
    const QString rtf = Rtf("\\pard\\f0\\fs20 before " + pict + " mid {\\*\\shppict" + wmf + "}{\\nonshppict" + wmf +
                            "} after\\par");
    QCOMPARE(RtfPlainText(rtf), QString("before  mid  after"));
    QTextDocument doc;
    ReadRtf(rtf, doc);
    int images = 0;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            ++images;
            if (images == 1) {
                // At 96 pixels to the inch a pixel is 15 twips: 600 / 15 = 40 and 450 / 15 = 30,
                // not the 4 by 3 of the image itself.
                QCOMPARE(f.width(), 40.0);  // 600 twips
                QCOMPARE(f.height(), 30.0);
                const QImage shown = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
                QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
            } else {
                // The metafile also takes its width from its goal size, 1440 / 15 = 96, whatever
                // its few bytes of data hold.
                QCOMPARE(f.width(), 96.0);
            }
        }
    QCOMPARE(images, 2);  // the nonshppict copy is left out
    // Written back unchanged, so their goal sizes can still be scaled in the text.
    const QString written = WriteRtf(doc);
    // The whole group has to come back as it was read, with its \picprop, line break and hex
    // digits, so the reader must keep the source beside the image it shows.
    QVERIFY(written.contains(pict));
    QVERIFY(written.contains(wmf));
    // \shppict does not match, since no backslash stands before its "pict"; the two are the PNG
    // and one metafile.
    QCOMPARE(written.count("\\pict"), 2);

    // Text in the picture's group before \pict is the document's, not the picture's.
    QTextDocument textFirst;
    // mid(1) drops the picture's own opening brace, and "{b" takes its place.
    ReadRtf(Rtf("\\pard\\f0\\fs20 a{b" + pict.mid(1) + " c\\par"), textFirst);
    QCOMPARE(DocumentPlainText(textFirst), QString("ab c"));
    const QString textFirstWritten = WriteRtf(textFirst);
    // The group is found with its brace right before \pict, so the b has moved out in front of it.
    QVERIFY(textFirstWritten.contains(pict));
    QTextDocument textFirstSaved;
    ReadRtf(textFirstWritten, textFirstSaved);
    QCOMPARE(DocumentPlainText(textFirstSaved), QString("ab c"));
}

void TestRichText::boxSelectionProperties() {
    RichTextBox box;
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 Pass \\b hard\\b0  and \\cf1\\i shoot\\i0\\cf0\\par\r\n"
                       "\\pard\\qc\\f1\\fs28 Second\\par"));
    QCOMPARE(box.Text(), QString("Pass hard and shoot\r\nSecond"));

    // Set the start first and the length after it: setting the start drops the selection, as the
    // last check of this test shows.
    box.SetSelStart(5);
    box.SetSelLength(4);
    QCOMPARE(box.SelStart(), 5);
    QCOMPARE(box.SelLength(), 4);
    QCOMPARE(box.SelText(), QString("hard"));
    QCOMPARE(box.SelBold(), std::optional<bool>(true));
    QCOMPARE(box.SelItalic(), std::optional<bool>(false));
    // The automatic colour is reported as 0, the same value as black.
    QCOMPARE(box.SelColor(), std::optional<int32_t>(0));
    QCOMPARE(box.SelFontName(), std::optional<QString>("Arial"));
    QCOMPARE(box.SelFontSize(), std::optional<double>(10));
    // The alignment numbers are 0 for left, 1 for right and 2 for centre.
    QCOMPARE(box.SelAlignment(), std::optional<int>(0));

    box.SetSelStart(14);
    box.SetSelLength(5);
    QCOMPARE(box.SelText(), QString("shoot"));
    QCOMPARE(box.SelColor(), std::optional<int32_t>(0x0000FF));  // red in the low byte
    QCOMPARE(box.SelItalic(), std::optional<bool>(true));

    // Mixed selections give no value.
    box.SetSelStart(0);
    box.SetSelLength(9);
    QCOMPARE(box.SelText(), QString("Pass hard"));
    QVERIFY(!box.SelBold().has_value());
    QCOMPARE(box.SelFontName(), std::optional<QString>("Arial"));
    box.SetSelStart(15);
    box.SetSelLength(10);  // "hoot", CR LF, "Seco"
    QCOMPARE(box.SelText(), QString("hoot\r\nSeco"));
    QVERIFY(!box.SelFontName().has_value());
    QVERIFY(!box.SelFontSize().has_value());
    QVERIFY(!box.SelColor().has_value());
    QVERIFY(!box.SelAlignment().has_value());

    // The second paragraph starts after the CR LF of the first.
    box.SetSelStart(21);
    box.SetSelLength(6);
    QCOMPARE(box.SelText(), QString("Second"));
    QCOMPARE(box.SelAlignment(), std::optional<int>(2));
    QCOMPARE(box.SelFontName(), std::optional<QString>("Times New Roman"));
    QCOMPARE(box.SelFontSize(), std::optional<double>(14));

    // The caret alone reports the format where it stands.
    box.SetSelStart(6);
    QCOMPARE(box.SelLength(), 0);
    QCOMPARE(box.SelBold(), std::optional<bool>(true));
}

void TestRichText::boxSetsFormatsOnTheSelection() {
    RichTextBox box;
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 one two three\\par"));
    box.SetSelStart(4);
    box.SetSelLength(3);
    box.SetSelBold(true);
    box.SetSelUnderline(true);
    box.SetSelStrikeThru(true);
    // The high byte is blue and the low byte red, so 0xFF0000 has to come out as
    // \red0\green0\blue255.
    box.SetSelColor(0xFF0000);  // blue
    box.SetSelFontName("Courier New");
    box.SetSelFontSize(14);
    // Alignment belongs to the paragraph: with only "two" selected, the whole line becomes
    // right-aligned.
    box.SetSelAlignment(1);
    QTextDocument doc;
    ReadRtf(box.TextRTF(), doc);
    QCOMPARE(Describe(doc), QString("R:[Arial 10]one [Courier New 14 b u s #0000ff]two[Arial 10] three"));
    QVERIFY(box.TextRTF().contains("\\red0\\green0\\blue255;"));
    QVERIFY(box.TextRTF().contains("\\fs28 two"));

    box.SetSelStart(4);
    box.SetSelLength(3);
    box.SetSelText("2\r\nlines");
    QCOMPARE(box.Text(), QString("one 2\r\nlines three"));
    // The caret ends after the inserted text, and the line break counts as two characters: 4 + 1 +
    // 2 + 5 = 12.
    QCOMPARE(box.SelStart(), 12);
    QCOMPARE(box.SelLength(), 0);
}

void TestRichText::boxChangeOnlyForEdits() {
    RichTextBox box;
    QSignalSpy change(&box, &RichTextBox::Change);
    // Filling the box from the program emits no Change, whether with RTF, nothing or plain text;
    // handlers may rely on it to mean an edit.
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 text\\par"));
    box.SetTextRTF(QString());
    box.SetTextRTF("plain old description");
    QCOMPARE(change.count(), 0);
    box.show();
    box.setFocus();
    box.SetSelStart(5);
    QTest::keyClicks(&box, "s");
    QCOMPARE(box.Text(), QString("plains old description"));
    // The test asks for at least one signal, not exactly one, as a single edit may emit several.
    QVERIFY(change.count() > 0);
    const int typed = change.count();
    box.SetSelStart(0);
    box.SetSelLength(5);
    box.SetSelBold(true);
    QVERIFY(change.count() > typed);
    // Filling the box is not undone by the user's Ctrl+Z.
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 fresh\\par"));
    box.undo();
    QCOMPARE(box.Text(), QString("fresh"));
}

void TestRichText::boxLockedRefusesTyping() {
    RichTextBox box;
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 fixed\\par"));
    box.SetLocked(true);
    QVERIFY(box.Locked());
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, "xyz");
    QCOMPARE(box.Text(), QString("fixed"));
    box.SetLocked(false);
    QVERIFY(!box.Locked());
    // Puts the caret behind the last letter, so that the typed character lands at the end.
    box.SetSelStart(5);
    QTest::keyClicks(&box, "!");
    QCOMPARE(box.Text(), QString("fixed!"));
}

void TestRichText::boxFontsThroughTheResolver() {
    SetRichTextFontResolver([](const QString& name) {
        return name.compare("Arial", Qt::CaseInsensitive) == 0 ? QString("LIBERATION SANS") : name;
    });
    RichTextBox box;
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 shown\\par"));
    // Cleared straight after the filling, so that later tests read with unmapped names. The checks
    // below therefore look at what the box stored, not at a fresh lookup.
    SetRichTextFontResolver({});
    // The screen uses the installed face; the text keeps the name it was given.
    const QTextCharFormat f = box.document()->begin().begin().fragment().charFormat();
    // The order matters: the given name comes first and is the one reported and saved, the
    // installed face second as what is drawn.
    QCOMPARE(f.fontFamilies().toStringList(), QStringList({"Arial", "LIBERATION SANS"}));
    QCOMPARE(box.SelFontName(), std::optional<QString>("Arial"));
    QVERIFY(box.TextRTF().contains("{\\f0\\fnil\\fcharset0 Arial;}"));
    QVERIFY(!box.TextRTF().contains("LIBERATION"));
}

void TestRichText::formatRangeDrawsWholeLinesInTheRectangle() {
    RichTextBox box;
    box.SetTextRTF(Rtf("\\pard\\cf1\\b\\f0\\fs40 HHHH\\par\\cf2 HHHH\\par"));
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    // At 96 dots to the inch 20 points are about 27 pixels, so one line fits into 45 and the
    // second would be cut.
    const QRect rect(50, 50, 200, 45);  // room for the first line only
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&page);
        box.FormatRange(painter, rect);
    }
    int red = 0, blue = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c == Qt::white) continue;
            if (!rect.contains(x, y)) ++outside;
            // The limits leave out pale pixels at the edges of the letters, which count for
            // neither colour but still count as outside.
            if (c.red() > 200 && c.blue() < 80) ++red;
            if (c.blue() > 200 && c.red() < 80) ++blue;
        }
    // Without this check an empty page would pass the two that follow.
    QVERIFY(red > 50);
    QCOMPARE(blue, 0);     // the second line does not fit and is not drawn in part
    QCOMPARE(outside, 0);
}

void TestRichText::pastedPictureGoesInAtTheCaret() {
    PasteBox box;
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 ab\\par"));
    box.SetSelStart(1);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QMimeData data;
    data.setImageData(image);
    box.insertFromMimeData(&data);
    const QString rtf = box.TextRTF();
    // A pasted image has no goal size, so it is derived from the pixels at 15 twips each: 30 gives
    // 450 and 20 gives 300.
    QVERIFY2(rtf.contains("a{\\pict\\pngblip\\picw30\\pich20\\picwgoal450\\pichgoal300\r\n"), qPrintable(rtf.left(400)));
    QCOMPARE(box.Text(), QString("ab"));
    // Read back, the picture is the one pasted.
    QTextDocument doc;
    ReadRtf(rtf, doc);
    auto it = doc.begin().begin();
    // The first fragment is the "a"; the picture is the second.
    ++it;
    const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
    QVERIFY(f.isValid());
    QCOMPARE(f.width(), 30.0);
    const QImage back = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    QCOMPARE(back.pixelColor(5, 5), QColor(Qt::green));
}

void TestRichText::boxEventsForTheHandlers() {
    QWidget window;
    QLineEdit other(&window);
    RichTextBox box(&window);
    box.setGeometry(0, 30, 200, 80);
    box.SetTextRTF(Rtf("\\pard\\f0\\fs20 text\\par"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The other field takes the focus first, so that giving it to the box is a real change and
    // emits GotFocus once.
    other.setFocus();
    QSignalSpy mouse(&box, &RichTextBox::MouseDown);
    QSignalSpy keys(&box, &RichTextBox::KeyPress);
    QSignalSpy focus(&box, &RichTextBox::GotFocus);
    QSignalSpy sel(&box, &RichTextBox::SelChange);
    box.setFocus(Qt::MouseFocusReason);
    QCOMPARE(focus.count(), 1);
    // The click goes to the viewport because a scrolling widget gets its mouse events there and
    // not on its frame.
    QTest::mouseClick(box.viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 10));
    QCOMPARE(mouse.count(), 1);
    QCOMPARE(mouse[0][0].toInt(), 2);  // right button
    QCOMPARE(mouse[0][1].toInt(), 1);  // shift
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, 'q');
    QCOMPARE(keys.count(), 2);
    // KeyPress carries the character code and not Qt's key number: 27 for Escape, the letter's own
    // code for q.
    QCOMPARE(keys[0][0].toInt(), 27);
    QCOMPARE(keys[1][0].toInt(), int('q'));
    // Forgets the signals of the click and the typing, so that the count below comes from
    // SetSelStart alone.
    sel.clear();
    box.SetSelStart(2);
    QVERIFY(sel.count() > 0);
}

QTEST_MAIN(TestRichText)
#include "test_rich_text.moc"
