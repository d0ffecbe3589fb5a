/*
 * Keeps the game clock and what hangs on it: the day count, hunger and thirst, night, sleep and
 * the status panel. Minutes are carried into hours by ClockTimer_Timer, while waiting and sleeping
 * add a whole hour through hourAdvance. Both paths end in showWatch, where the day turns, and
 * share MeridiemSwitched, which keeps one 12 o'clock hour from switching AM and PM twice.
 * Tester1_Timer only polls the resulting state and redraws the panel from it.
 */
#include <iterator>

#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindClock() {
  ClockTimer.onTimer = [this] { ClockTimer_Timer(); };
  Tester1.onTimer = [this] { Tester1_Timer(); };
  Wait.onClick = [this] { Wait_Click(); };
  YourBed.onClick = [this] { YourBed_Click(); };
  TownClock.onClick = [this] { TownClock_Click(); };
}

// A minute count above 60 is not carried: whatever its size the hour moves by one.
void Saurtrek::ClockTimer_Timer() {
  if (Minute > 59) {
    Minute = 0;
    Hour += 1;
    HourOfDay += 1;
  }
  if (Hour > 12) {
    Hour = 1;
    MeridiemSwitched = 0;
  }
  // The clock can tick many times while it still reads 12:00; the flag lets only the first tick
  // switch, and passing to 1 o'clock clears it.
  if (Hour == 12 && Minute == 0 && MeridiemSwitched == 0) twelveOClockSwitch();
  showWatch();
}

void Saurtrek::showWatch() {
  Hours.setCaption(Hour < 10 ? "0" : "", Hour);
  Minutes.setCaption(Minute < 10 ? "0" : "", Minute);
  // The equality test works because both callers add at most one hour before calling here: 23
  // becomes 24, then 0 of the next day.
  if (HourOfDay == 24) {
    HourOfDay = 0;
    Day += 1;
    HoursSleptToday = 0;
  }
  Days.setCaption("Day ", Day);
}

void Saurtrek::twelveOClockSwitch() {
  if (IsPM == 0) {
    IsPM = 1;
    AMPMs.setCaption("PM");
  } else {
    IsPM = 0;
    AMPMs.setCaption("AM");
  }
  MeridiemSwitched = 1;
  // Both needs are reserves that run down, twice a day. From a full 12 they go to 7, 2 and -3, so
  // without food the third switch is the first to cost health.
  Hunger -= 5;
  Thirst -= 5;
  if (Hunger < 1) {
    showInjury("You take 1 point of damage due to hunger!");
    Health -= 1;
  }
  if (Thirst < 1) {
    showInjury("You take 1 point of damage due to thirst!");
    Health -= 1;
  }
  // Health has already dropped by 2 in the two branches above; this changes only the message.
  if (Hunger < 1 && Thirst < 1) showInjury("You take 2 points of damage due to hunger and thirst!");
}

// Waiting and sleeping: the switch comes with the hour that reaches the 12 o'clock hour,
// whatever the minute.
void Saurtrek::hourAdvance() {
  Hour += 1;
  HourOfDay += 1;
  if (Hour > 12) {
    Hour = 1;
    MeridiemSwitched = 0;
  }
  if (Hour == 12 && MeridiemSwitched == 0) twelveOClockSwitch();
  showWatch();
}

void Saurtrek::Tester1_Timer() {
  // Night runs from 9 PM up to 6 AM. Hour 12 has to be named for AM, where it is midnight, and
  // shut out for PM, where it is noon.
  const bool night = IsPM == 0 ? Hour < 6 || Hour == 12 : Hour > 8 && Hour < 12;
  IsNight = night ? 1 : 0;
  Moon.setVisible(night);
  Sun.setVisible(!night);

  if (Hunger > 11) Hunger = 12;
  if (Thirst > 11) Thirst = 12;

  Label4.setCaption("Cash: $", Cash);
  Label1.setCaption("Health: ", Health);
  Label2.setCaption("MaxHealth: ", MaxHealth);

  // One skill point per tick, with the rest kept: 250 leaves 150, and the next tick takes it to
  // 50.
  if (OffenseExperience > 99) {
    showInjury("You have increased your offensive skill!");
    OffenseExperience -= 100;
    OffensiveSkill += 1;
  }
  if (DefenseExperience > 99) {
    showInjury("You have increased your defensive skill!");
    DefenseExperience -= 100;
    DefensiveSkill += 1;
  }

  static const struct {
    double upTo;
    const char* hunger;
    const char* thirst;
  } levels[] = {{0, "Hunger: starving!", "Thirst: need water!"},
                {2, "Hunger: very hungry", "Thirst: very thirsty"},
                {4, "Hunger: hungry", "Thirst: thirsty"},
                {6, "Hunger: okay", "Thirst: okay"},
                {10, "Hunger: satisfied", "Thirst: satisfied"},
                {12, "Hunger: stuffed!", "Thirst: quite satisfied!"}};
  // Picks the first row whose limit is not below the need, so the rows must stay in ascending
  // order: 3 passes 0 and 2 and stops at 4, "hungry". Negative needs stop at the first row.
  auto level = [&](const forms::Value& need) {
    const auto* l = std::begin(levels);
    while (need > l->upTo && l + 1 != std::end(levels)) ++l;
    return l;
  };
  Label5.setCaption(level(Hunger)->hunger);
  Label6.setCaption(level(Thirst)->thirst);

  HealthPotionUse.setCaption("Health Potions (", HealthPotions, " left)");
  EscapeSmokeUse.setCaption("Escape Smoke (", EscapeSmokes, " left)");
}

void Saurtrek::Wait_Click() {
  window.beep();
  hourAdvance();
  if (TownHallBack.visible())
    mayort.setCaption("Is something wrong?  You've been standing here for some time now!");
  if (GeneralStoreBack.visible()) {
    storekeepert.setCaption(
        "No loitering please...  You've been standing there for quite awhile now!");
    // Replaces the general remark just set, so it has to come after it.
    if (IsQleni == 1)
      storekeepert.setCaption(
          "What are you up to?\?!  If you're just going to stand here for so long doing "
          "nothing, then please leave!");
    if (IsLozoi == 1)
      storekeepert.setCaption(
          "You can stay here as long as you like, Lozoi!  I love having a hero around here!");
  }
  if (MagicShopBack.visible()) {
    shopkeepert.setCaption("Can I help you with anything?");
    if (IsNikola == 1) shopkeepert.setCaption("Can I help you with anything, Miss Nikola?");
  }
  if (HospitalBack.visible())
    doctort.setCaption("You should find something better to do than wait in the hospital all day!");
  if (Traveler1.visible() && HiddenCharactert.visible())
    HiddenCharactert.setCaption(
        "We've been standing here for a long time now...  But I'm not ready to leave just yet!");
  if (Traveler2.visible() && HiddenCharactert.visible())
    HiddenCharactert.setCaption(
        "Don't you have anything to do?  I don't...  That's why I've been standing here for so "
        "long.");
}

// Two hours of sleep give one point of health; at full health the half point waits.
void Saurtrek::YourBed_Click() {
  if (HoursSleptToday == 8) {
    window.beep();
    showMessage("You've already slept enough today, so you're not tired right now.");
    return;
  }
  window.beep();
  showMessage("You sleep for one hour.");
  HoursSleptToday += 1;
  SleepRecovery += 0.5;
  if (SleepRecovery == 1) {
    if (Health == MaxHealth) {
      // Back to a half, not left at 1: another 0.5 would make 1.5 and the equality test above
      // would no longer match. The next hour slept below full health then heals at once.
      SleepRecovery = 0.5;
    } else {
      Health += 1;
      showMessage("You sleep for one hour and recover one health point.");
      SleepRecovery = 0;
    }
  }
  // Runs after the hour is counted: if it reaches midnight, showWatch clears HoursSleptToday, and
  // this hour belongs to the day that ended.
  hourAdvance();
}

void Saurtrek::TownClock_Click() {
  window.beep();
  ThyreeInfo.setCaption("It is " + Hours.caption() + (Minute < 10 ? ":0" : ":") + Minute.text() +
                        (IsPM == 0 ? " AM." : " PM."));
}

}  // namespace adventure
