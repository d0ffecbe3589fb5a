#pragma once

namespace view {

// Qt draws through memory shared with the X server unless QT_XCB_NO_MITSHM is set, whatever
// its value. The games turn it off (set it to 1) unless the user set it; a user's
// QT_XCB_NO_MITSHM=0 asks for it back, so that one is unset before Qt reads it.
void chooseXSharedMemory();

}  // namespace view
