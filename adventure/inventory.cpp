#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindInventory() {
  InventoryHelper.onTimer = [this] { InventoryHelper_Timer(); };
  HealthPotionUse.onClick = [this] { HealthPotionUse_Click(); };
  WatchUse.onClick = [this] { WatchUse_Click(); };
  CompassUse.onClick = [this] { CompassUse_Click(); };
  SwordUse.onClick = [this] { SwordUse_Click(); };
  ShieldUse.onClick = [this] { ShieldUse_Click(); };
  ClipperUse.onClick = [this] { ClipperUse_Click(); };
  Flute.onClick = [this] { Flute_Click(); };
  FluteUse.onClick = [this] { FluteUse_Click(); };
  HealingPond.onClick = [this] { HealingPond_Click(); };
}

// Only Nikola ever sees the Spells menu, and she sees it again on the tick after anything but
// the death panel hides it.
void Saurtrek::InventoryHelper_Timer() {
  ClipperUse.setVisible(NailClippers > 0);
  EscapeSmokeUse.setVisible(EscapeSmokes > 0);
  Spells.setVisible(IsNikola == 1 && !Dead.visible());
}

// A potion refused at full health is kept and costs no time.
void Saurtrek::HealthPotionUse_Click() {
  if (Health == MaxHealth) {
    showMessage("You are already at your maximum health level, so you do not take the potion.");
    return;
  }
  oneGameMinute();
  HealthPotions -= 1;
  showMessage("You took the health potion.  You now have " + HealthPotions.text() +
              " health potions left.");
  if (HealthPotions == 0) HealthPotionUse.setVisible(false);
  Health += 1;
}

void Saurtrek::WatchUse_Click() {
  showMessage(Watches == 1 ? "You have 1 watch." : "You have " + Watches.text() + " watches.");
}

void Saurtrek::CompassUse_Click() {
  showMessage("You have " + Compasses.text() + (Compasses > 1 ? " compasses." : " compass."));
}

void Saurtrek::SwordUse_Click() {
  showMessage("You have " + Swords.text() + (Swords == 1 ? " sword." : " swords."));
}

void Saurtrek::ShieldUse_Click() {
  showMessage("You have " + Shields.text() + (Shields == 1 ? " shield." : " shields."));
}

void Saurtrek::ClipperUse_Click() {
  minuteAndBeep();
  if (NailClippers > 1)
    showMessage("You select one of your " + NailClippers.text() +
                " fingernail clippers and clip your fingernails with it.");
  else
    showMessage("You clip your fingernails.");
}

// Once carried, the flute no longer lies on its square.
void Saurtrek::Flute_Click() {
  minuteAndBeep();
  FluteState = 1;
  FluteUse.setVisible(true);
  showMessage("You pick up the flute.");
  Flute.setVisible(false);
}

void Saurtrek::FluteUse_Click() {
  if (CanPlayFlute == 0) {
    showMessage("You don't know how to play the flute, so you just examine the instrument.");
    return;
  }
  showMessage("You take out your flute and play a beautiful tune.");
  minuteAndBeep();
}

// It heals at full health too, as often as the hero likes.
void Saurtrek::HealingPond_Click() {
  minuteAndBeep();
  Health = MaxHealth;
  showMessage("After taking a dip in the pond, your health is fully recovered.");
}

}  // namespace adventure
