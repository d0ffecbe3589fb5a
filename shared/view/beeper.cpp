#include "view/beeper.h"

#include <QSoundEffect>
#include <QUrl>

namespace view {

void Beeper::beep() {
  if (!effect_) {
    // Loaded on the first beep, so a window that never beeps never opens the sound system.
    effect_ = new QSoundEffect(this);
    effect_->setSource(QUrl("qrc:/view/beep.wav"));
    effect_->setVolume(0.5);
    connect(effect_, &QSoundEffect::playingChanged, this, [this] {
      if (!effect_->isPlaying()) playNext();
    });
    connect(effect_, &QSoundEffect::statusChanged, this, [this] {
      if (effect_->status() == QSoundEffect::Ready) playNext();
      if (effect_->status() == QSoundEffect::Error) pending_ = 0;
    });
  }
  ++pending_;
  playNext();
}

void Beeper::playNext() {
  if (pending_ == 0 || effect_->status() != QSoundEffect::Ready || effect_->isPlaying()) return;
  --pending_;
  effect_->play();
}

}  // namespace view
