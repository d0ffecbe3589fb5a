#pragma once

#include <QObject>

class QSoundEffect;

namespace view {

// Plays the system beep as a short tone through the desktop's sound system. Beeps that
// come together queue, so three beeps of one handler are heard as three. A machine without
// sound plays nothing.
class Beeper : public QObject {
 public:
  void beep();

 private:
  void playNext();
  QSoundEffect* effect_ = nullptr;
  int pending_ = 0;
};

}  // namespace view
