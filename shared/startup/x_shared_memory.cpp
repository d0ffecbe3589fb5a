#include "startup/x_shared_memory.h"

#include <QByteArray>

namespace view {

namespace {
const char* const kVariable = "QT_XCB_NO_MITSHM";
}  // namespace

// Through memory shared with the X server, Qt waits for the server to be done with a frame
// before it paints the next: a round trip and several wakeups for every frame in play. The
// few rectangles a frame changes travel as cheaply through the connection.
void chooseXSharedMemory() {
  if (qgetenv(kVariable) == "0")
    qunsetenv(kVariable);
  else if (!qEnvironmentVariableIsSet(kVariable))
    qputenv(kVariable, "1");
}

}  // namespace view
