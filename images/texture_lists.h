// The show's fourteen images compiled into texture display lists at set-up. Each id is 0
// until its list is built; calling a list selects its image on the context's 2D texture.
#pragma once

extern int texTitle;
extern int texLyrics1;
extern int texLyrics2;
extern int texLyrics3;
extern int texLyrics4;
extern int texLyrics5;
extern int texCredits1;
extern int texCredits2;
extern int texGreet1;
extern int texGreet2;
extern int texGreet3;
extern int texGreet4;
extern int texGreet5;
extern int texBcn01;

// Needs the OpenGL context current. Stops silently at the first image that cannot be read,
// converted or given a list; the ids from that image on stay 0.
void BuildTextureLists();
