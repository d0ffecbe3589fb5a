#include "startup/run.h"
#include "trash/binsweep.h"

int main(int argc, char** argv) {
  return view::runGame(argc, argv, trash::definition());
}
