#include "fighting/brawlmark.h"

namespace fighting {

extern const std::string_view layoutText;

Brawlmark::Brawlmark(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      actionButtons{&Command6, &Command7, &Command8, &Command9},
      opponentStats{&oo1, &oo2, &oo3, &oo4},
      SkillPoints(w.field("SkillPoints")),
      Fighting(w.field("Fighting")),
      Dodging(w.field("Dodging")),
      FighterName(w.field("FighterName")),
      Level(w.field("Level")),
      OppFighting(w.field("OppFighting")),
      OppDodging(w.field("OppDodging")),
      OppSplitRoll(w.field("OppSplitRoll")),
      OppBonusSide(w.field("OppBonusSide")),
      Health(w.field("Health")),
      OppHealth(w.field("OppHealth")),
      Score(w.field("Score")),
      SuperPoints(w.field("SuperPoints")),
      SuperAttacks(w.field("SuperAttacks")),
      HardRest(w.field("HardRest")),
      HideOpponentStats(w.field("HideOpponentStats")),
      PoseFrame(w.field("PoseFrame")),
      TitleStep(w.field("TitleStep")),
      SavedFighting(w.field("SavedFighting")),
      SavedDodging(w.field("SavedDodging")),
      DamageRoll(w.field("DamageRoll")),
      AttackRange(w.field("AttackRange")),
      AttackRoll(w.field("AttackRoll")),
      OppAttackRange(w.field("OppAttackRange")),
      OppAttackRoll(w.field("OppAttackRoll")),
      OppMoveRoll(w.field("OppMoveRoll")),
      HardRestRoll(w.field("HardRestRoll")),
      RestRoll(w.field("RestRoll")) {
  bindCreation();
  bindFight();
  bindTitle();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Brawlmark>("Brawlmark", layoutText, "fighting");
  return game;
}

}  // namespace fighting
