/*
 * Fills the table of eight lanes, then binds the events that work on it. Lane entries are
 * references, so a tick that raises lane.step changes the named counter itself.
 */
#include "ants/swarmstop.h"

namespace ants {

// Order in lanes matters: the spawn draw picks by index, 0 to 3 black and 4 to 7 red. From step 0,
// a lane of four pictures shows its arrival on tick 5, one of five on tick 6. In black lanes the
// hit counter is null.
Swarmstop::Swarmstop(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      regularCans{&RCan1, &RCan2, &RCan3, &RCan4},
      superCans{&SCan1, &SCan2, &SCan3, &SCan4},
      lanes{Lane{LeftAntBTimer,
                 {&LeftAntB1, &LeftAntB2, &LeftAntB3, &LeftAntB4},
                 LeftAntB,
                 LeftAntBStep,
                 nullptr},
            Lane{UpAntBTimer,
                 {&UpAntB1, &UpAntB2, &UpAntB3, &UpAntB4, &UpAntB5},
                 UpAntB,
                 UpAntBStep,
                 nullptr},
            Lane{RightAntBTimer,
                 {&RightAntB1, &RightAntB2, &RightAntB3, &RightAntB4},
                 RightAntB,
                 RightAntBStep,
                 nullptr},
            Lane{DownAntBTimer,
                 {&DownAntB1, &DownAntB2, &DownAntB3, &DownAntB4, &DownAntB5},
                 DownAntB,
                 DownAntBStep,
                 nullptr},
            Lane{LeftAntRTimer,
                 {&LeftAntR1, &LeftAntR2, &LeftAntR3, &LeftAntR4},
                 LeftAntR,
                 LeftAntRStep,
                 &LeftAntRHits},
            Lane{UpAntRTimer,
                 {&UpAntR1, &UpAntR2, &UpAntR3, &UpAntR4, &UpAntR5},
                 UpAntR,
                 UpAntRStep,
                 &UpAntRHits},
            Lane{RightAntRTimer,
                 {&RightAntR1, &RightAntR2, &RightAntR3, &RightAntR4},
                 RightAntR,
                 RightAntRStep,
                 &RightAntRHits},
            Lane{DownAntRTimer,
                 {&DownAntR1, &DownAntR2, &DownAntR3, &DownAntR4, &DownAntR5},
                 DownAntR,
                 DownAntRStep,
                 &DownAntRHits}} {
  bindLifecycle();
  // Lane handlers capture references to elements of lanes, so this object must stay at its
  // address.
  bindLanes();
  bindSpraying();
  bindCans();
}

}  // namespace ants
