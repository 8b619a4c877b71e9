/*
 * Measures whether a control's caption fits the room its style leaves for text, and shrinks the
 * font until it does. FitCaption first tries to break a push button's caption over two lines, then
 * repeats CaptionFits and a smaller font until the caption fits or the lower limit is reached. The
 * control's size and position are not changed.
 */
#include "platform/fit_caption.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace pf {

namespace {

QSize TextSize(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    const QStringList lines = text.split('\n');
    // The widest line sets the width, and the height is the line count times the font height.
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, int(lines.size()) * metrics.height()};
}

// The room the control leaves its caption.
QSize Room(const QWidget& control) {
    const QStyle* style = control.style();
    if (qobject_cast<const QCheckBox*>(&control))
        return {control.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) -
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control),
                control.height()};
    if (qobject_cast<const QRadioButton*>(&control))
        return {control.width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) -
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control),
                control.height()};
    if (qobject_cast<const QPushButton*>(&control)) {
        return {control.width() - 6, control.height() - 2};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return {field.width() - 4, field.height()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->contentsRect().size();
    return control.size();
}

QString Caption(const QWidget& control) {
    // The '&' that marks a shortcut key takes no room on screen, so it is not measured.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text().remove('&');
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
    // Other kinds of control have no caption here, and CaptionFits answers true for them.
    return {};
}

}  // namespace

bool CaptionFits(const QWidget& control, int bottom) {
    const QString text = Caption(control);
    if (text.isEmpty()) return true;
    const QFontMetrics metrics(control.font());
    const QSize room = Room(control);
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->wordWrap()) {
        // `bottom` is in the parent's coordinates: with a bottom of 100 and a label at y 80, 20
        // pixels remain.
        const int limit = bottom >= 0 ? bottom - label->y() : label->height();
        // With a line break for each blank, the width is that of the longest word, which wrapping
        // cannot split.
        const int words = TextSize(metrics, QString(text).replace(' ', '\n')).width();
        return words <= room.width() && label->heightForWidth(label->width()) <= limit;
    }
    const QSize need = TextSize(metrics, text);
    // A single line is never refused for its height, even in a control lower than the font; two
    // lines need real room.
    return need.width() <= room.width() && need.height() <= std::max(room.height(), metrics.height());
}

// A button caption too long for one line, in a button high enough for two,
// breaks at the blank nearest its middle.
void BreakInTwo(QWidget& control) {
    auto* button = qobject_cast<QPushButton*>(&control);
    if (!button || button->text().contains('\n') || CaptionFits(control)) return;
    const QString text = button->text();
    // Measured at the present font, before FitCaption has made it smaller.
    if (2 * QFontMetrics(button->font()).height() > Room(control).height()) return;
    int best = -1;
    // "Save all files" has 14 characters and blanks at 4 and 8; 8 is nearer to 7, giving "Save
    // all" and "files". On a tie the earlier blank stays.
    for (int at = text.indexOf(' '); at >= 0; at = text.indexOf(' ', at + 1))
        if (best < 0 || std::abs(at - text.size() / 2) < std::abs(best - text.size() / 2)) best = at;
    if (best > 0) button->setText(text.left(best) + '\n' + text.mid(best + 1));
}

bool FitCaption(QWidget& control, int bottom) {
    BreakInTwo(control);
    while (!CaptionFits(control, bottom)) {
        QFont font = control.font();
        if (font.pointSizeF() > 0) {
            if (font.pointSizeF() <= 6.0) return false;
            // The limit is itself tried: 6.3 becomes 6.0, not 5.8, and only a failure at 6.0 ends
            // the loop. The control then keeps that smallest font.
            font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        } else {
            // A font set in pixels has no point size (Qt answers -1), so it steps by whole pixels,
            // down to 8.
            if (font.pixelSize() <= 8) return false;
            font.setPixelSize(font.pixelSize() - 1);
        }
        control.setFont(font);
    }
    return true;
}

}  // namespace pf
