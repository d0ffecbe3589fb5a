/*
 * Runs the trash game definition; the runner's result becomes the exit status.
 */
#include "startup/run.h"
#include "trash/definition.h"

int main(int argc, char** argv) {
  return view::runGame(argc, argv, trash::definition());
}
