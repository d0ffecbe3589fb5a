#pragma once

#include <array>

#include "anvils/layout_bindings.h"
#include "forms/game.h"

namespace anvils {

// Dropwatch: anvils fall in five lanes and the man steps between them with the arrow keys;
// an anvil at the sixth step of his lane crushes him. Binds its window on construction; the
// handlers then run on its events, the window itself taking the keys.
class Dropwatch : public forms::Game, private LayoutBindings {
 public:
  explicit Dropwatch(forms::Window& window);

 private:
  // One lane, A to E from the left: the man standing in it, the anvil's pictures of steps
  // 1 to 9, the timer of its fall and its step counter.
  struct Lane {
    forms::Control& guy;
    std::array<forms::Control*, 9> steps;
    forms::Timer& timer;
    forms::Value& fallStep;
  };
  // One of the twin spawners: its timer and its two draws.
  struct Spawner {
    forms::Timer& timer;
    forms::Value& spawnLane;
    forms::Value& speedUpLane;
  };

  // The lanes and the spawners.
  void FallTimer_Timer(Lane& lane);
  void RandomAnvilsTimer_Timer(Spawner& spawner);
  void bindLanes();

  // The man, the crush and the session's best score.
  void StartGame_Click();
  void Form_KeyDown(int code);
  void DeadTimer_Timer();
  void AlwaysTimer_Timer();
  static bool barsEntry(const Lane& lane);
  void bindPlayer();

  // The opening and the menus.
  void Form_Load();
  void TitleTimer_Timer();
  void Exit_Click();
  void bindTitle();

  forms::Window& window;

  std::array<Lane, 5> lanes;
  std::array<Spawner, 2> spawners;
};

}  // namespace anvils
