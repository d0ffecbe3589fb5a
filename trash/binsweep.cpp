/*
 * Puts the game together: the constructor looks up the window's named values, groups controls,
 * timers and values into seven lanes, and then connects the handlers. The LayoutBindings base is
 * built first, as the lanes refer to its members, and the bind calls come last, when the members
 * their handlers use are set.
 */
#include "trash/binsweep.h"

namespace trash {

extern const std::string_view layoutText;

Binsweep::Binsweep(forms::Window& w)
    : LayoutBindings(w),
      window(w),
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
      lanes{Lane{w0, Fall0, WasteFall0, Can[0], w.field("LaneDraw0"), w.field("LaneSpeed0")},
            Lane{W1, Fall1, WasteFall1, Can[1], w.field("LaneDraw1"), w.field("LaneSpeed1")},
            Lane{W2, Fall2, WasteFall2, Can[2], w.field("LaneDraw2"), w.field("LaneSpeed2")},
            Lane{W3, Fall3, WasteFall3, Can[3], w.field("LaneDraw3"), w.field("LaneSpeed3")},
            Lane{W4, Fall4, WasteFall4, Can[4], w.field("LaneDraw4"), w.field("LaneSpeed4")},
            Lane{W5, Fall5, WasteFall5, Can[5], w.field("LaneDraw5"), w.field("LaneSpeed5")},
            Lane{W6, Fall6, WasteFall6, Can[6], w.field("LaneDraw6"), w.field("LaneSpeed6")}} {
  bindClock();
  bindLanes();
  bindCan();
  bindRecycling();
  bindHelp();
}

const forms::GameDefinition& definition() {
  // Made on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const auto game = forms::defineGame<Binsweep>("Binsweep", layoutText, "trash");
  return game;
}

}  // namespace trash
