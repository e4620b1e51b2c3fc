// The one thing the simulation takes from outside: the program's random
// numbers. The platform provides it; the tests answer from a script.
#pragma once

// A uniform integer 0..n inclusive, from the one generator of the program.
int RandomUpTo(int n);
