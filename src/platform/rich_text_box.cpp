/*
 * Implements a text edit widget whose content goes in and out as RTF and whose selection is
 * counted in characters of its plain text, not in document positions. ToTextOffset and ToPosition
 * convert between the two counts, and the selection properties are built on them. Format getters
 * scan the selected fragments through Uniform, while the character format setters build a
 * one-property format and hand it to MergeSel. The event handlers emit the box's own signals
 * around the QTextEdit behaviour. filling_ and focusAnnounced_ are the state kept between calls:
 * one holds back Change during a load, the other holds back repeated GotFocus.
 */
#include "platform/rich_text_box.h"

#include "platform/rich_text_format.h"
#include "platform/rich_text_pictures.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace pf {

namespace {

// Width in Text() of one character of the document.
int TextWidth(QChar c) {
    // Breaks count two because SelText writes them as CR LF.
    if (c == QChar(kLineSeparator) || c == QChar::ParagraphSeparator) return 2;
    // A picture stands in the document as one object character but adds nothing to the plain text,
    // so document positions and text offsets drift apart after it.
    if (c == QChar(kObjectChar)) return 0;
    return 1;
}

// Walks the blocks, adding character widths until the one holding the position. With paragraphs
// "ab" and "cd", position 3 (before "c") gives 2 for "ab" plus 2 for the break, so 4. A position
// past the end gives the offset after the last block plus one more break.
int ToTextOffset(const QTextDocument& doc, int position) {
    int offset = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int start = block.position();
        if (position <= start + text.size()) {
            for (int k = 0; k < position - start; ++k) offset += TextWidth(text[k]);
            return offset;
        }
        for (const QChar c : text) offset += TextWidth(c);
        offset += 2;  // the paragraph break
    }
    return offset;
}

// Inverse of ToTextOffset: returns the first position whose offset reaches the one asked for. With
// "ab" and "cd", offset 4 gives position 3, and so does offset 3, which falls between CR and LF.
// At a picture it stops in front, since the picture adds no width. An offset past the end gives
// the end of the last block.
int ToPosition(const QTextDocument& doc, int textOffset) {
    int offset = 0;
    int last = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int k = 0; k < text.size(); ++k) {
            if (offset >= textOffset) return block.position() + k;
            offset += TextWidth(text[k]);
        }
        last = block.position() + int(text.size());
        if (offset >= textOffset) return last;
        offset += 2;
    }
    return last;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    setContextMenuPolicy(Qt::PreventContextMenu);  // the program shows its own menu on MouseDown
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    document()->setDefaultFont(font);
    // textChanged also fires while SetTextRTF loads a document; the flag keeps that from reaching
    // listeners as an edit.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!filling_) emit Change();
    });
    // Both signals lead to SelChange, so one move that changes caret and selection can raise it
    // twice. filling_ does not hold it back.
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::SelChange);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::SelChange);
}

QString RichTextBox::TextRTF() const { return WriteRtf(*document()); }

void RichTextBox::SetTextRTF(const QString& rtf) {
    filling_ = true;
    // Switching undo off drops the history, and it stays off until the fonts are resolved, so the
    // user cannot undo back into the previous text or into a half-loaded one.
    document()->setUndoRedoEnabled(false);
    ReadRtf(rtf, *document());
    ResolveFonts();
    document()->setUndoRedoEnabled(true);
    // A fresh cursor stands at position 0, so the caret starts at the top with nothing selected.
    QTextCursor start(document());
    setTextCursor(start);
    filling_ = false;
}

QString RichTextBox::Text() const { return DocumentPlainText(*document()); }

void RichTextBox::SetText(const QString& text) {
    QString plain = text;
    // CR LF must be folded first: replacing lone CRs first would turn each pair into two line
    // feeds, and so two paragraph breaks. "a\r\nb\rc" becomes "a\nb\nc".
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    QTextCursor cursor(document());
    // Replacing a selection of the whole document, instead of setting new content on the widget,
    // keeps the change in the undo history.
    cursor.select(QTextCursor::Document);
    cursor.insertText(plain);
}

void RichTextBox::SetLocked(bool locked) {
    // Has to come before the flags below: setReadOnly sets interaction flags of its own, which
    // would otherwise overwrite the keyboard selection granted here.
    setReadOnly(locked);
    // A locked box still shows its caret and lets the user select and copy.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

void RichTextBox::SetBackColor(int32_t color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, FromColorNumber(color));
    setPalette(p);
}

int32_t RichTextBox::BackColor() const { return ColorNumber(palette().color(QPalette::Base)); }

int RichTextBox::SelStart() const { return ToTextOffset(*document(), textCursor().selectionStart()); }

void RichTextBox::SetSelStart(int start) {
    QTextCursor cursor = textCursor();
    // setPosition moves the anchor along with the caret, which empties the selection. Callers
    // therefore set the start first and the length after it. Negative starts count as 0.
    cursor.setPosition(ToPosition(*document(), std::max(0, start)));
    setTextCursor(cursor);
}

// Measured as a difference of text offsets, so a selected paragraph break adds 2 and a selected
// picture adds 0, in step with the length of SelText.
int RichTextBox::SelLength() const {
    const QTextCursor cursor = textCursor();
    return ToTextOffset(*document(), cursor.selectionEnd()) - ToTextOffset(*document(), cursor.selectionStart());
}

// Keeps the start and moves only the end; a negative length empties the selection. An end inside a
// break is rounded up: with "ab" and "cd" selected from 0, length 3 ends at position 3, and
// SelLength then reports 4.
void RichTextBox::SetSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = ToPosition(*document(), ToTextOffset(*document(), start) + std::max(0, length));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const {
    QString text = textCursor().selectedText();
    QString out;
    for (const QChar c : text) {
        // Qt marks breaks in selectedText with separator characters, not line feeds, so they are
        // turned into CR LF here and object characters are dropped.
        if (c == QChar(kLineSeparator) || c == QChar::ParagraphSeparator) out += QStringLiteral("\r\n");
        else if (c != QChar(kObjectChar)) out += c;
    }
    return out;
}

void RichTextBox::SetSelText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    QTextCursor cursor = textCursor();
    cursor.insertText(plain);
    // The cursor is a copy; handing it back leaves the caret behind the inserted text with nothing
    // selected.
    setTextCursor(cursor);
}

// Applies get to the format of each fragment the selection touches and gives up at the first value
// that differs. T needs an equality operator; doubles are compared exactly.
template <class T, class Get>
std::optional<T> RichTextBox::Uniform(Get get) const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return get(currentCharFormat());
    const int from = cursor.selectionStart(), to = cursor.selectionEnd();
    std::optional<T> value;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The selection is half open, so fragments that merely touch it are skipped. For a
            // selection from 3 to 5, a fragment covering 0 to 3 and one starting at 5 are both
            // left out.
            if (fragment.position() + fragment.length() <= from || fragment.position() >= to) continue;
            const T v = get(fragment.charFormat());
            if (value && !(*value == v)) return std::nullopt;
            value = v;
        }
    // A selection can hold no fragment at all, such as one spanning only empty paragraphs; the
    // caret's format answers then.
    if (!value) return get(currentCharFormat());
    return value;
}

std::optional<bool> RichTextBox::SelBold() const {
    return Uniform<bool>([this](const QTextCharFormat& f) { return BoldOf(f, *document()); });
}
std::optional<bool> RichTextBox::SelItalic() const {
    return Uniform<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}
std::optional<bool> RichTextBox::SelUnderline() const {
    return Uniform<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}
std::optional<bool> RichTextBox::SelStrikeThru() const {
    return Uniform<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}
std::optional<int32_t> RichTextBox::SelColor() const {
    return Uniform<int32_t>([](const QTextCharFormat& f) {
        const auto c = ColorOf(f);
        // Text with no colour of its own reports 0, which is black, so it does not count as mixed
        // with text explicitly set to black.
        return c ? ColorNumber(*c) : 0;
    });
}
std::optional<QString> RichTextBox::SelFontName() const {
    return Uniform<QString>([this](const QTextCharFormat& f) { return FontNameOf(f, *document()); });
}
std::optional<double> RichTextBox::SelFontSize() const {
    return Uniform<double>([this](const QTextCharFormat& f) { return PointSizeOf(f, *document()); });
}

// Compares paragraphs, not fragments, so empty paragraphs count too. The paragraph holding the
// selection's end is included even if the selection stops right at its start, unlike in Uniform.
std::optional<int> RichTextBox::SelAlignment() const {
    const QTextCursor cursor = textCursor();
    std::optional<int> value;
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        const int code = AlignmentCode(block.blockFormat().alignment());
        // Folding happens before the comparison, so a selection mixing left and justified
        // paragraphs gives 0, not an empty result.
        const int v = code == 3 ? 0 : code;  // justified shows as left
        if (value && *value != v) return std::nullopt;
        value = v;
        if (block == last) break;
    }
    return value;
}

// Merging changes only the properties set in the format, which is why each setter fills in just
// one: making text bold leaves its colour and font alone. With no selection it affects the text
// typed next.
void RichTextBox::MergeSel(const QTextCharFormat& format) { mergeCurrentCharFormat(format); }

void RichTextBox::SetSelBold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    MergeSel(f);
}
void RichTextBox::SetSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    MergeSel(f);
}
void RichTextBox::SetSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    MergeSel(f);
}
void RichTextBox::SetSelStrikeThru(bool on) {
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    MergeSel(f);
}
void RichTextBox::SetSelColor(int32_t color) {
    QTextCharFormat f;
    f.setForeground(FromColorNumber(color));
    MergeSel(f);
}

void RichTextBox::SetSelFontName(const QString& name) {
    // The requested name stays first even if it is not installed, and the resolved face follows as
    // a fallback for display. An empty resolution adds no fallback.
    QStringList families{name};
    const QString shown = ResolvedFace(name);
    if (!shown.isEmpty()) families << shown;
    QTextCharFormat f;
    f.setFontFamilies(families);
    MergeSel(f);
}

void RichTextBox::SetSelFontSize(double points) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (!(points > 0)) return;
    QTextCharFormat f;
    f.setFontPointSize(std::min(points, 1638.0));
    MergeSel(f);
}

void RichTextBox::SetSelAlignment(int alignment) {
    // Codes other than 1 and 2 mean left, including 3, the code SelAlignment folds to 0.
    setAlignment(alignment == 2 ? Qt::AlignHCenter : alignment == 1 ? Qt::AlignRight : Qt::AlignLeft);
}

// Each stored font name gets the installed face that shows it as a fallback.
void RichTextBox::ResolveFonts() { ResolveDocumentFonts(*document()); }

void RichTextBox::FormatRange(QPainter& painter, const QRectF& rect) const {
    // The namespace must be spelled out: inside the class the bare name finds this two-argument
    // member and hides the free function.
    pf::FormatRange(painter, *document(), rect);
}

// Emits once per stay of the focus. focusOutEvent clears the flag only when the focus really moves
// on: after a menu closes the flag is still set and nothing is sent, while after tabbing to
// another widget and back the signal goes out again.
void RichTextBox::AnnounceFocus() {
    if (focusAnnounced_) return;
    focusAnnounced_ = true;
    emit GotFocus();
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    AnnounceFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // A menu, a dialog or another window takes the focus for a while: it comes back to the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        focusAnnounced_ = false;
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    // Tab is typed into the text; Ctrl+Tab (Ctrl+Shift+Tab) leaves it, as in Qt's text boxes.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        // Calls the QWidget version by name because QTextEdit's override refuses to move the focus
        // while the box is editable and Tab is typed as text. Backtab, or Tab with Shift, goes
        // backwards. These keys raise no KeyPress.
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    const QString text = event->text();
    // Escape is handled apart, and the else keeps it from being reported twice when the event also
    // carries text. Other keys report their UTF-16 unit, so "é" gives 233. The signal comes before
    // the key takes effect, and from a locked box as well.
    if (event->key() == Qt::Key_Escape) emit KeyPress(27);
    else if (text.size() == 1) emit KeyPress(text[0].unicode());
    // The paragraph keys of a Windows rich text box: Ctrl+L left, Ctrl+E centred, Ctrl+R right.
    if (event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        // The result is a SetSelAlignment code, with -1 for keys left to QTextEdit. The modifiers
        // must be exactly Ctrl, so Ctrl+Shift+L passes through.
        const int alignment = event->key() == Qt::Key_L ? 0 : event->key() == Qt::Key_R ? 1 : event->key() == Qt::Key_E ? 2 : -1;
        if (alignment >= 0) {
            SetSelAlignment(alignment);
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
    const int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1;
    const Qt::KeyboardModifiers m = event->modifiers();
    // A bit mask: Shift 1, Ctrl 2, Alt 4, so Ctrl+Alt gives 6.
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    const QPoint at = event->position().toPoint();
    // Sent before QTextEdit handles the click, so a listener still sees the caret and selection as
    // they were.
    emit MouseDown(button, shift, at.x(), at.y());
    QTextEdit::mousePressEvent(event);
    // The click made the box its window's focus widget; without a window
    // manager the window becomes active, and the box gets the focus, only when
    // asked.
    if (!isActiveWindow()) activateWindow();
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    // Images are accepted in addition to what QTextEdit takes, so that they reach
    // insertFromMimeData.
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

// A picture on the clipboard (an element dropped from the rink) goes in at the caret.
void RichTextBox::insertFromMimeData(const QMimeData* source) {
    // When the source offers text as well as an image, the text wins and QTextEdit inserts it.
    if (source->hasImage() && !source->hasText()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        // The source can announce an image yet deliver none that converts; the document is then
        // left untouched.
        if (image.isNull()) return;
        InsertPastedPicture(textCursor(), image, currentCharFormat());
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

}  // namespace pf
