/*
 * Ties each of the seven lanes by reference to its controls, timers and values, then installs the
 * event handlers; the base LayoutBindings must be constructed first, because the lanes refer to
 * what it provides.
 */
#include "trash/binsweep.h"

namespace trash {

Binsweep::Binsweep(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      lanes{Lane{w0, Fall0, WasteFall0, Can[0], LaneDraw[0], LaneSpeed[0]},
            Lane{W1, Fall1, WasteFall1, Can[1], LaneDraw[1], LaneSpeed[1]},
            Lane{W2, Fall2, WasteFall2, Can[2], LaneDraw[2], LaneSpeed[2]},
            Lane{W3, Fall3, WasteFall3, Can[3], LaneDraw[3], LaneSpeed[3]},
            Lane{W4, Fall4, WasteFall4, Can[4], LaneDraw[4], LaneSpeed[4]},
            Lane{W5, Fall5, WasteFall5, Can[5], LaneDraw[5], LaneSpeed[5]},
            Lane{W6, Fall6, WasteFall6, Can[6], LaneDraw[6], LaneSpeed[6]}} {
  bindClock();
  bindLanes();
  bindCan();
  bindRecycling();
  bindHelp();
}

}  // namespace trash
