#pragma once
// The rich text box: RTF text as a Windows rich text box reads and writes it
// (drill descriptions are stored that way), and the box itself over QTextEdit.
//
// Supported RTF: groups, \rtf1 \ansi \ansicpg \deff, the font table (\fN
// \fcharset and names), the colour table (\redN\greenN\blueN), \f \fs \b \i \ul
// \ulnone \strike \cf \plain, \pard \par \line \tab \ql \qr \qc \qj, \'hh
// (Windows-1252), \uN with its \ucN skip count, \\ \{ \}, the common special
// characters (\~ \lquote \rquote \ldblquote \rdblquote \bullet \endash \emdash).
// Ignorable \* groups, unknown destinations and unknown control words are
// skipped. Pictures (\pict) are kept as they were written, shown as their
// picture (PNG and JPEG) or as a grey box of their size (metafiles, bitmaps).
#include <QTextEdit>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;
class QTextDocument;

namespace pf {

// Replaces the document's content by the rich text. A text that does not start
// with "{\rtf" is plain text (descriptions of old drills). Damaged RTF is read
// as far as it goes.
void ReadRtf(const QString& rtf, QTextDocument& document);
// The document as a Windows rich text box writes it.
QString WriteRtf(const QTextDocument& document);
// The plain text of a rich text (or of a plain text): paragraphs joined by CR LF.
QString RtfPlainText(const QString& rtf);
// The plain text of a document, paragraphs and line breaks as CR LF, pictures left out.
QString DocumentPlainText(const QTextDocument& document);

// Maps a stored font name to the installed font that shows it (the program's
// font alias table, CheckFontName). The stored name stays in the text; the
// resolved one is only the face used on screen. Empty function: names as stored.
using FontResolver = std::function<QString(const QString&)>;
void SetRichTextFontResolver(FontResolver resolver);

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The whole rich text. Setting it raises no Change and clears the undo history.
    QString TextRTF() const;
    void SetTextRTF(const QString& rtf);
    // The plain text, paragraphs separated by CR LF. SetText raises Change.
    QString Text() const;
    void SetText(const QString& text);

    // Locked: the user can select and copy but not edit.
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked);
    // Background colour as a colour number (0x00BBGGRR).
    void SetBackColor(int32_t color);
    int32_t BackColor() const;

    // The selection, in characters of Text() (a paragraph break counts two).
    int SelStart() const;
    void SetSelStart(int start);  // also empties the selection
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString& text);  // replaces the selection

    // Formats of the selection (of the caret when nothing is selected). Each
    // getter gives no value when the selection mixes values.
    std::optional<bool> SelBold() const;
    std::optional<bool> SelItalic() const;
    std::optional<bool> SelUnderline() const;
    std::optional<bool> SelStrikeThru() const;
    std::optional<int32_t> SelColor() const;  // colour number 0x00BBGGRR
    std::optional<QString> SelFontName() const;
    std::optional<double> SelFontSize() const;  // points
    std::optional<int> SelAlignment() const;    // 0 left, 1 right, 2 centre
    void SetSelBold(bool on);
    void SetSelItalic(bool on);
    void SetSelUnderline(bool on);
    void SetSelStrikeThru(bool on);
    void SetSelColor(int32_t color);
    void SetSelFontName(const QString& name);
    void SetSelFontSize(double points);
    void SetSelAlignment(int alignment);

    // Draws the whole text into a rectangle of the painter (printing): lines that
    // do not fit are cut off, as one format-range call of the Windows box does.
    void FormatRange(QPainter& painter, const QRectF& rect) const;

signals:
    void Change();     // the text or its formats changed, other than by SetTextRTF
    void SelChange();  // the caret or the selection moved
    void GotFocus();
    void KeyPress(int keyAscii);
    void MouseDown(int button, int shift, int x, int y);  // button 1 left, 2 right, 4 middle

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    template <class T, class Get>
    std::optional<T> Uniform(Get get) const;
    void MergeSel(const QTextCharFormat& format);
    void ResolveFonts();
    bool filling_ = false;
};

}  // namespace pf
