/*
 * Runs the dance game's definition and returns the runner's result.
 */
#include "dance/definition.h"
#include "startup/run.h"

int main(int argc, char** argv) {
  return view::runGame(argc, argv, dance::definition());
}
