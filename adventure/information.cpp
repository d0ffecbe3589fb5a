/*
 * Answers clicks on the spell and information items with a message. The handlers only read the
 * hero's values, so looking costs no game time.
 */
#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindInformation() {
  SHISpellUse.onClick = [this] { SHISpellUse_Click(); };
  FightersVisionSpellUse.onClick = [this] { FightersVisionSpellUse_Click(); };
  InfoKills.onClick = [this] { InfoKills_Click(); };
  InfoOffensiveSkill.onClick = [this] { InfoOffensiveSkill_Click(); };
  InfoDefensiveSkill.onClick = [this] { InfoDefensiveSkill_Click(); };
}

// The shield itself works in battle while its item shows.
void Saurtrek::SHISpellUse_Click() {
  showMessage("Your magical shield constantly surrounds you.");
}

void Saurtrek::FightersVisionSpellUse_Click() {
  // Tester1_Timer takes 100 off once experience passes 99, so 37 points leave 63 to go. Until that
  // tick the difference can be zero or negative.
  showMessage("You are " + forms::formatNumber(100 - OffenseExperience) +
              " points away from increasing your offensive level and " +
              forms::formatNumber(100 - DefenseExperience) +
              " points away from increasing your defensive level.");
}

void Saurtrek::InfoKills_Click() {
  showMessage("You have killed " + Kills.text() + " dinosaurs.");
}

void Saurtrek::InfoOffensiveSkill_Click() {
  // Attack_Click draws from skill plus stake and loses above the skill: skill 12 against stake 4
  // draws from 16 and loses above 12. Flee_Click does the same with DefensiveSkill.
  showMessage(
      "The higher your offensive skill, the more likely you are to win a battle.  Your offensive "
      "skill is " +
      OffensiveSkill.text() + ".");
}

void Saurtrek::InfoDefensiveSkill_Click() {
  showMessage(
      "The higher your defensive skill, the more likely you are to successfully escape an "
      "enemy.  Your defensive skill is " +
      DefensiveSkill.text() + ".");
}

}  // namespace adventure
