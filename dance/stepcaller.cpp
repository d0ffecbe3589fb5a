/*
 * Builds the tables of pose pictures and callable directions, then attaches the handlers group by
 * group.
 */
#include "dance/stepcaller.h"
#include "forms/key_codes.h"

namespace dance {

// The tables hold pointers to controls of the LayoutBindings base, which is constructed first.
// Each dancer's row must keep the order of Pose.
Stepcaller::Stepcaller(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      GreenLight(Shape1[0]),
      RedLight(Shape1[2]),
      dancers{{{&RobinNormal, &RobinLeft, &RobinRight, &RobinUp, &RobinDown, &RobinMistake},
               {&Robin2Normal, &Robin2Left, &Robin2Right, &Robin2Up, &Robin2Down, &Robin2Mistake},
               {&LouieNormal, &LouieLeft, &LouieRight, &LouieUp, &LouieDown, &LouieMistake}}},
      directions{{{&Picture1, forms::keys::kLeft, "Left!", Left},
                  {&Picture2, forms::keys::kUp, "Up!", Up},
                  {&Picture3, forms::keys::kRight, "Right!", Right},
                  {&Picture4, forms::keys::kDown, "Down!", Down}}} {
  bindFloor();
  bindChallenge();
  bindLevels();
  bindModes();
}

}  // namespace dance
