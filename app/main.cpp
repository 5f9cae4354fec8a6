#include "Startup.h"

int main() { return RunVersewell(); }
