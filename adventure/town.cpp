/*
 * Moves the hero between the town view and its six buildings. An entry clears the injury line,
 * asks refusedEntry where the building keeps opening hours, and then lets enterBuilding swap the
 * town view and arrows for the scene. Leaving undoes that swap and clears the texts of the visit.
 * Entering and leaving cost a game minute each, while a refusal costs none.
 */
#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindTown() {
  Tavern.onClick = [this] { Tavern_Click(); };
  TownHall.onClick = [this] { TownHall_Click(); };
  GeneralStore.onClick = [this] { GeneralStore_Click(); };
  Hospital.onClick = [this] { Hospital_Click(); };
  Apartments.onClick = [this] { Apartments_Click(); };
  MagicShop.onClick = [this] { MagicShop_Click(); };
  LeaveTavern.onClick = [this] { LeaveTavern_Click(); };
  LeaveTownHall.onClick = [this] { LeaveTownHall_Click(); };
  LeaveGeneralStore.onClick = [this] { LeaveGeneralStore_Click(); };
  LeaveHospital.onClick = [this] { LeaveHospital_Click(); };
  LeaveApartment.onClick = [this] { LeaveApartment_Click(); };
  LeaveMagicShop.onClick = [this] { LeaveMagicShop_Click(); };
}

// All five draws are made on every entry, also by day when patrons 2 and 5 cannot be there.
void Saurtrek::Tavern_Click() {
  showInjury("");
  // The loop below only shows patrons, so those of the last visit have to be hidden first.
  for (forms::Control* patron : patrons) patron->setVisible(false);
  enterBuilding(TavernBack);
  const bool night = IsNight == 1;
  const struct {
    int range;
    bool byNightOnly;
    int highestPresent;
  } chances[] = {{4, false, 1}, {5, true, 1}, {3, false, 2}, {4, false, 1}, {3, true, 1}};
  // The index runs over chances, patrons and patronLabels together, so the table needs a row for
  // each patron. The chances are 1 in 4, 1 in 5, 2 in 3, 1 in 4 and 1 in 3.
  for (std::size_t i = 0; i < patrons.size(); ++i) {
    PatronRoll = window.randomDraw(chances[i].range);
    if (PatronRoll <= chances[i].highestPresent && (night || !chances[i].byNightOnly)) {
      patrons[i]->setVisible(true);
      patronLabels[i]->setVisible(true);
    }
  }
}

void Saurtrek::TownHall_Click() {
  showInjury("");
  if (refusedEntry(9, 4, "The Town Hall is closed.  It will open at 9 AM.")) return;
  enterBuilding(TownHallBack);
}

void Saurtrek::GeneralStore_Click() {
  showInjury("");
  if (refusedEntry(7, 9, "The General Store is closed.  It will open at 7 AM.")) return;
  enterBuilding(GeneralStoreBack);
}

void Saurtrek::Hospital_Click() {
  showInjury("");
  enterBuilding(HospitalBack);
}

void Saurtrek::Apartments_Click() {
  showInjury("");
  enterBuilding(ApartmentBack);
}

void Saurtrek::MagicShop_Click() {
  showInjury("");
  if (refusedEntry(9, 4, "The Magic Shop is closed.  It will open at 9 AM.")) return;
  enterBuilding(MagicShopBack);
}

// The hour 12 passes both tests, so these buildings are open through the hour after midnight
// as well as the hour after noon.
bool Saurtrek::refusedEntry(int openingHour, int lastOpenHour, const std::string& closedMessage) {
  // With 9 and 4 the door is shut at 8 AM, open from 9 AM and shut again from 5 PM to 11 PM.
  // Minutes do not count, so 4:59 PM still gets in.
  const bool closed =
      (IsPM == 0 && Hour < openingHour) || (IsPM == 1 && Hour > lastOpenHour && Hour < 12);
  if (!closed) return false;
  window.beep();
  ThyreeInfo.setCaption(closedMessage);
  return true;
}

void Saurtrek::enterBuilding(forms::Control& scene) {
  oneGameMinute();
  for (forms::Control* arrow : {&Up, &Down, &Leftt, &Right}) arrow->setVisible(false);
  Thyree.setVisible(false);
  scene.setVisible(true);
}

void Saurtrek::leaveBuilding(forms::Control& scene) {
  oneGameMinute();
  // This also removes a closed message from an earlier refusal, which entering another building
  // leaves in place.
  ThyreeInfo.setCaption("");
  Thyree.setVisible(true);
  for (forms::Control* arrow : {&Up, &Down, &Leftt, &Right}) arrow->setVisible(true);
  scene.setVisible(false);
}

// The patron pictures stay as they are, hidden with the scene; the next entry decides them.
void Saurtrek::LeaveTavern_Click() {
  leaveBuilding(TavernBack);
  // The mark that patronSays sets lasts for one visit only.
  TalkedInTavern = 0;
  for (forms::Control* label : patronLabels) {
    // Hiding alone would not do: the next entry shows a present patron's label before he is spoken
    // to, and it would still hold his old words.
    label->setCaption("");
    label->setVisible(false);
  }
  Tavernbuy.setVisible(false);
}

void Saurtrek::LeaveTownHall_Click() {
  leaveBuilding(TownHallBack);
  // Without this the questions would still be open on the next visit, before the mayor is clicked.
  askmayor.setVisible(false);
  mayort.setCaption("");
}

void Saurtrek::LeaveGeneralStore_Click() {
  leaveBuilding(GeneralStoreBack);
  storekeepert.setCaption("");
}

void Saurtrek::LeaveHospital_Click() {
  leaveBuilding(HospitalBack);
  doctort.setCaption("");
  doctorbuy.setVisible(false);
}

void Saurtrek::LeaveApartment_Click() {
  leaveBuilding(ApartmentBack);
}

void Saurtrek::LeaveMagicShop_Click() {
  leaveBuilding(MagicShopBack);
  shopkeepert.setCaption("");
  askmagicshopkeeper.setVisible(false);
}

}  // namespace adventure
