/*
 * Consumes carried food and water. The handlers set in bindEating differ only in the item, count,
 * texts, need and rise they pass to Food_Click, which changes the count and the need through
 * references.
 */
#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindEating() {
  AppleUse.onClick = [this] {
    Food_Click(AppleUse, Apples, "You eat the apple.  You now have ", " apples.", Hunger, 1);
  };
  LoafUse.onClick = [this] {
    Food_Click(LoafUse, Loaves, "You eat the bread.  You now have ", " loaves of bread.", Hunger,
               2);
  };
  MeatUse.onClick = [this] {
    Food_Click(MeatUse, MeatPieces, "You eat the meat.  You now have ", " pieces of meat.", Hunger,
               5);
  };
  WaterBottleUse.onClick = [this] {
    Food_Click(WaterBottleUse, WaterBottles, "You drink the bottle of water.  You now have ",
               " bottles of water.", Thirst, 2);
  };
  Nothing2Use.onClick = [this] { Nothing2Use_Click(); };
}

// The ending stays plural when one is left; the status tick caps the need at 12.
void Saurtrek::Food_Click(forms::MenuItem& item, forms::Value& count, const std::string& text,
                          const std::string& ending, forms::Value& need, int rise) {
  oneGameMinute();
  count -= 1;
  showMessage(text + count.text() + ending);
  need += rise;
  // The count is not tested on entry; hiding the item at zero is what keeps a further click from
  // taking it to -1.
  if (count == 0) item.setVisible(false);
}

void Saurtrek::Nothing2Use_Click() {
  // Either way no minute passes and Hunger stays as it is.
  if (Hunger < 3)
    showMessage(
        "You gnaw on your fingernails.  Unfortunatly this does nothing to satisfy your hunger.");
  else
    showMessage("You gnaw on your fingernails.");
}

}  // namespace adventure
