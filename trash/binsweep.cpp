#include "trash/binsweep.h"

namespace trash {

extern const std::string_view layoutText;

namespace {
template <std::size_t N>
std::array<forms::Control*, N> bindArray(forms::Window& w, const std::string& name) {
  std::array<forms::Control*, N> controls{};
  for (std::size_t i = 0; i < N; ++i) controls[i] = &w.control(name, static_cast<int>(i));
  return controls;
}
}  // namespace

Binsweep::Lane Binsweep::bindLane(int lane, const std::string& piece) {
  const std::string n = std::to_string(lane);
  return Lane{window.control(piece),         window.timer("Fall" + n),
              window.timer("WasteFall" + n), window.control("Can", lane),
              window.field("LaneDraw" + n),  window.field("LaneSpeed" + n)};
}

Binsweep::Binsweep(forms::Window& w)
    : window(w),
      HelpFrame(w.control("HelpFrame")),
      HelpLabel(w.control("HelpLabel")),
      Command1(w.control("Command1")),
      Picture1(w.control("Picture1")),
      TimeTrialLabel(w.control("TimeTrialLabel")),
      TimeLabel(w.control("TimeLabel")),
      CashLabel(w.control("CashLabel")),
      QLabel(w.control("QLabel")),
      TrashLabel(w.control("TrashLabel")),
      TrashValueLabel(w.control("TrashValueLabel")),
      CanUp1(w.control("CanUp1")),
      CanUp1F(w.control("CanUp1F")),
      CanUp2(w.control("CanUp2")),
      CanUp2F(w.control("CanUp2F")),
      CanUp3(w.control("CanUp3")),
      CanUp3F(w.control("CanUp3F")),
      CanUp4(w.control("CanUp4")),
      CanUp5(w.control("CanUp5")),
      CanUp6(w.control("CanUp6")),
      Can(bindArray<kSpots>(w, "Can")),
      FilledCan(bindArray<kSpots>(w, "FilledCan")),
      GameOver(w.timer("GameOver")),
      CanFilledPics(w.timer("CanFilledPics")),
      TotalTrashTimer(w.timer("TotalTrashTimer")),
      TimeBombTimer(w.timer("TimeBombTimer")),
      TimeTimer(w.timer("TimeTimer")),
      CanSpeedTimer(w.timer("CanSpeedTimer")),
      TrashLabelTimer(w.timer("TrashLabelTimer")),
      TrashValueTimer(w.timer("TrashValueTimer")),
      CanMoveTimer(w.timer("CanMoveTimer")),
      RecycleTimer(w.timer("RecycleTimer")),
      NewGame(w.menu("NewGame")),
      EndCurrentGame(w.menu("EndCurrentGame")),
      Exit(w.menu("Exit")),
      PlayModeInMenu(w.menu("PlayModeInMenu")),
      Normal(w.menu("Normal")),
      TimeTrial(w.menu("TimeTrial")),
      htp1(w.menu("htp1")),
      htp2(w.menu("htp2")),
      htp3(w.menu("htp3")),
      TimeLeft(w.field("TimeLeft")),
      PlayMode(w.field("PlayMode")),
      MoveDelay(w.field("MoveDelay")),
      CanSpot(w.field("CanSpot")),
      TrashInCan(w.field("TrashInCan")),
      TrashValue(w.field("TrashValue")),
      Cents(w.field("Cents")),
      Dollars(w.field("Dollars")),
      TotalRecycled(w.field("TotalRecycled")),
      Payout(w.field("Payout")),
      TripStep(w.field("TripStep")),
      lanes{bindLane(0, "w0"), bindLane(1, "W1"), bindLane(2, "W2"), bindLane(3, "W3"),
            bindLane(4, "W4"), bindLane(5, "W5"), bindLane(6, "W6")} {
  bindClock();
  bindLanes();
  bindCan();
  bindRecycling();
  bindHelp();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Binsweep>("Binsweep", layoutText, "trash");
  return game;
}

}  // namespace trash
