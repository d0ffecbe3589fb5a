/*
 * Lists the nine cell pictures in number order, then binds board and menu events.
 */
#include "beet/whomper.h"

namespace beet {

Whomper::Whomper(forms::Window& w)
    : LayoutBindings(w), window(w), cells{&Picture1, &Picture2, &Picture3, &Picture4, &Picture5,
                                          &Picture6, &Picture7, &Picture8, &Picture9} {
  bindBoard();
  bindMenus();
}

}  // namespace beet
