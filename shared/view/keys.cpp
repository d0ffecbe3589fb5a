#include "view/keys.h"

#include <QtGui/private/qkeymapper_p.h>
#include <QKeyEvent>

#include "forms/key_codes.h"

namespace view {

namespace {
bool isLatinLetter(int key) {
  return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// The Latin letter that the key of a letter of another script carries in the keyboard's
// Latin layout group, as the desktop's menus take it (Alt with the key of "S" on a Russian
// layout, whose own letter is "Ы"), or 0.
int latinLetterOfKey(const QKeyEvent& event) {
  const int key = event.key();
  if (key <= 0xff || key >= Qt::Key_Escape || !QChar::isLetter(char32_t(key))) return 0;
  for (int possible : QKeyMapper::possibleKeys(const_cast<QKeyEvent*>(&event))) {
    const int letter = possible & ~int(Qt::KeyboardModifierMask);
    if (isLatinLetter(letter)) return letter;
  }
  return 0;
}
}  // namespace

int virtualKey(const QKeyEvent& event) {
  const int key = event.key();
  if (isLatinLetter(key)) return 'A' + (key - Qt::Key_A);
  // As on the desktop the games were made for, a letter key has the code of its Latin letter
  // whatever the layout; typing still gives the layout's own letters.
  if (const int latin = latinLetterOfKey(event)) return 'A' + (latin - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return (event.modifiers() & Qt::KeypadModifier ? 96 : 48) + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Left:
      return forms::keys::kLeft;
    case Qt::Key_Up:
      return forms::keys::kUp;
    case Qt::Key_Right:
      return forms::keys::kRight;
    case Qt::Key_Down:
      return forms::keys::kDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return forms::keys::kReturn;
    case Qt::Key_Space:
      return forms::keys::kSpace;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

}  // namespace view
