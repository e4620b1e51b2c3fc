/*
 * Hands RunGame the arguments as views into argv, without copying their text.
 */
#include <string_view>
#include <vector>

#include "shell/game_main.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return RunGame(args);
}
