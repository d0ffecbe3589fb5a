/*
 * Builds the game object: it ties the window's named controls and values into the tables the other
 * areas loop over, then has each area register its handlers.
 */
#include "adventure/saurtrek.h"

namespace adventure {

// The LayoutBindings base is constructed before the members, so the tables can point at its
// controls. A stake listed twice fills two of the draw's places, and an empty flee list makes
// Flee_Click pass over that dinosaur.
Saurtrek::Saurtrek(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      patrons{&Tavernppl1, &tavernppl2, &tavernppl3, &tavernppl4, &tavernppl5},
      patronLabels{&tavernppl1t, &tavernppl2t, &tavernppl3t, &tavernppl4t, &tavernppl5t},
      trees{&Tree1, &Tree2, &Tree3, &Tree4},
      tufts{&Grass1, &Grass2, &Grass3, &Grass4},
      treeRolls{&Tree1Roll, &Tree2Roll, &Tree3Roll, &Tree4Roll},
      grassRolls{&Grass1Roll, &Grass2Roll, &Grass3Roll, &Grass4Roll},
      heroes{{{LozoiSelect, LozoiP, IsLozoi, 26, 50, 13, 11},
              {NikolaSelect, NikolaP, IsNikola, 22, 50, 13, 10},
              {QleniSelect, QleniP, IsQleni, 24, 50, 11, 13},
              {WallySelect, WallyP, IsWally, 21, 500, 11, 11}}},
      foes{{{Compy, {5, 6}, {4, 5}, CompyKills},
            {Raptor, {13, 14, 15}, {11, 12, 13}, RaptorKills},
            {Stegosaurus, {15, 16}, {}, StegosaurKills},
            {Tyrannosaurus, {19, 20, 20}, {17, 18, 18}, TyrannosaurKills}}} {
  // Handlers capture this, so the object must stay at its address while they can fire.
  bindStartup();
  bindClock();
  bindLandscape();
  bindEncounters();
  bindCombat();
  bindInventory();
  bindEating();
  bindInformation();
  bindRobbery();
  bindHermit();
  bindOutdoorTalk();
  bindTown();
  bindShops();
  bindTownTalk();
}

}  // namespace adventure
