#pragma once
// Which of the stone yard's brick stacks show for its stock: with n stacks
// each stands for a step of Capacity / n (in float), and stack i (from 1)
// shows once step x i stones lie in the yard.
#include <string>
#include <vector>

class StoneYardBricksHandler {
 public:
  int CurrentCapacity = 0;
  int Capacity = 0;

  StoneYardBricksHandler(int capacity, int current, int brickCount);

  // The stock is kept within the new capacity.
  void UpdateCapacity(int newCapacity, int current);
  void AddStones(int amount);
  void RemoveStones(int amount);
  std::vector<bool> GetBricksStatus() const { return _bricks; }
  // "CurrentCapacity: 6, Capacity: 10, Bricks: [True, False, False]"
  std::string ToString() const;

 private:
  void UpdateBricksState();
  std::vector<bool> _bricks;
};
