/*
 * Gives each of the five lanes its man, pictures, timer and counter, and each spawner its timer
 * and draws, before binding the handlers.
 */
#include "anvils/dropwatch.h"

namespace anvils {

// Position decides the step, not the name: step 6, the crushing one, is index 5, and step 7 is
// aa6.
Dropwatch::Dropwatch(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      // Step 6 has the bare name; steps 1 to 5 and 7 to 9 carry the numbers 1 to 8.
      lanes{Lane{Guy1, {&aa1, &aa2, &aa3, &aa4, &aa5, &aa, &aa6, &aa7, &aa8}, Timer1, FallStepA},
            Lane{Guy2, {&b1, &b2, &b3, &b4, &b5, &b, &b6, &b7, &b8}, bTimer, FallStepB},
            Lane{Guy3, {&c1, &c2, &c3, &c4, &c5, &c, &c6, &c7, &c8}, cTimer, FallStepC},
            Lane{Guy4, {&d1, &d2, &d3, &d4, &d5, &d, &d6, &d7, &d8}, dTimer, FallStepD},
            Lane{Guy5, {&e1, &e2, &e3, &e4, &e5, &e, &e6, &e7, &e8}, eTimer, FallStepE}},
      spawners{Spawner{RandomAnvilsTimer, SpawnLane, SpeedUpLane},
               Spawner{RandomAnvilsTimer2, SpawnLane2, SpeedUpLane2}} {
  bindLanes();
  bindPlayer();
  bindTitle();
}

}  // namespace anvils
