#pragma once

#include <QImage>

#include "forms/game.h"

namespace view {

// Runs a game in its real window until the window closes or the game ends.
int runGame(int argc, char** argv, const forms::GameDefinition& game);

// Draws a window as it stands, menu bar included (needs a QApplication).
QImage snapshot(forms::Session& session);

}  // namespace view
