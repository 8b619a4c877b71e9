#pragma once
// The rich text box over QTextEdit: a drill's description, read and written as
// RTF, with the selection and format properties of a Windows rich text box.
#include "platform/rich_text_render.h"

#include <QTextEdit>

#include <cstdint>
#include <optional>

class QPainter;

namespace pf {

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
    // The box took the focus, also when it comes with its window becoming
    // active (a click into a window that was not active); the focus coming
    // back from a menu, a dialog or another window is not announced again.
    void GotFocus();
    void KeyPress(int keyAscii);
    void MouseDown(int button, int shift, int x, int y);  // button 1 left, 2 right, 4 middle

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    template <class T, class Get>
    std::optional<T> Uniform(Get get) const;
    void MergeSel(const QTextCharFormat& format);
    void ResolveFonts();
    void AnnounceFocus();
    bool filling_ = false;
    bool focusAnnounced_ = false;  // GotFocus was sent for the focus the box holds
};

}  // namespace pf
