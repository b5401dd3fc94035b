// The two credits text lines of the fourth part.
#pragma once

extern int listCreditsText1;  // shown in the first phase
extern int listCreditsText2;  // shown in the second phase

// Compiles both lines, the first into listCreditsText1, then the second.
void BuildCreditsModels();
