#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindInventory() {
  InventoryHelper.onTimer = [this] { InventoryHelper_Timer(); };
}

// Only Nikola ever sees the Spells menu, and she sees it again on the tick after anything but
// the death panel hides it.
void Saurtrek::InventoryHelper_Timer() {
  ClipperUse.setVisible(NailClippers > 0);
  EscapeSmokeUse.setVisible(EscapeSmokes > 0);
  Spells.setVisible(IsNikola == 1 && !Dead.visible());
}

}  // namespace adventure
