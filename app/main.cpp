#include <cstdio>

int main() {
  std::puts("Versewell: the window is not built yet.");
  return 0;
}
