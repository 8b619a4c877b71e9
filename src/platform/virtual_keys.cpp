/*
 * Translates Qt's keys, modifiers and mouse buttons into the numbers of the event handlers.
 * VirtualKeyCode tries the keypad first, then the ranges that can be computed, and last a table;
 * the order matters because Qt gives a keypad key the same key value as its counterpart on the
 * main keyboard. The other functions build their results from bits 1, 2 and 4.
 */
#include "platform/virtual_keys.h"

#include <QHash>

namespace pf {

namespace {

// Qt names the character a key gives, so both characters of one key on a US keyboard lead to the
// same code: semicolon and colon to 186, equal and plus to 187. The table is built at the first
// call and shared from then on.
const QHash<int, int16_t>& CommandKeys() {
    static const QHash<int, int16_t> keys = {
        {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},     {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},       {Qt::Key_Up, 38},        {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
        {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},     {Qt::Key_Meta, 91},
        {Qt::Key_Menu, 93},       {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
        {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},    {Qt::Key_Plus, 187},      {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},      {Qt::Key_Minus, 189},    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},    {Qt::Key_Question, 191},  {Qt::Key_QuoteLeft, 192},
        {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},      {Qt::Key_BracketRight, 221},
        {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
    };
    return keys;
}

// The keypad's keys.
int16_t KeypadKey(int key) {
    // The keypad's digits follow one another from 96, so its 5 gives 101, while the 5 above the
    // letters gives 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return int16_t(96 + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    // Some keyboard layouts have a comma on the keypad's decimal key; it is the same key.
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
    }
}

}  // namespace

int16_t VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // A keypad key that KeypadKey does not know, such as Enter or an arrow, gives 0 there and goes
    // on to the table below.
    if (event.modifiers() & Qt::KeypadModifier)
        if (const int16_t code = KeypadKey(key)) return code;
    // Qt's values for letters and digits are their ASCII codes, which are the virtual key codes
    // too.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return int16_t(key);
    // F1 is 112 and the others follow in order, so F5 gives 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return int16_t(112 + key - Qt::Key_F1);
    return CommandKeys().value(key, 0);
}

// The bits add up: Shift with Alt gives 5.
int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
    return int16_t(((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                   ((modifiers & Qt::AltModifier) ? 4 : 0));
}

// Takes the one button an event is about, where ButtonMask takes all that are held; left and
// middle held together give 5 there.
int16_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int16_t ButtonMask(Qt::MouseButtons buttons) {
    return int16_t(((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0) |
                   ((buttons & Qt::MiddleButton) ? 4 : 0));
}

}  // namespace pf
