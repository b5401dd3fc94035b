// The six part renderers of the show, their order, and the state each keeps between its frames.
//
// Each renderer draws one whole frame into the back buffer, advances its own state and
// returns 1 on the frame its part finishes, else 0. The state starts at the values below
// when the program loads and is never reset: the show runs once per process.
#pragma once

int PartIntro();
int PartScroller();
int PartLyrics();
int PartCredits();
int PartGreetings();
int PartOutro();

struct ShowPart {
  const char* name;  // how the frame benchmark labels its figures
  int (*render)();
};

// The parts in the order the show plays them; the frame step runs them one after another.
inline constexpr ShowPart kShowOrder[] = {{"intro", PartIntro},         {"scroller", PartScroller},
                                          {"lyrics", PartLyrics},       {"credits", PartCredits},
                                          {"greetings", PartGreetings}, {"outro", PartOutro}};

// Carried from part to part: the intro's tilt becomes the scroller's backdrop spin (and the
// greetings' z-spin gate reads what the scroller leaves), and the intro's pulse direction
// starts the outro's pulse.
extern float spinAngle;  // 0.0
extern int bounceDown;   // 0

// Intro.
extern float introRise;  // 0.0: travel along the tilted y axis
extern int introShade;   // 0: colour counter of the corner bars

// Scroller.
extern float scrollX;           // 200.0
extern float scrollTwistAngle;  // 0.0
extern float backdropZ;         // -1000.0
extern float backdropScaleX;    // 1.0
extern float backdropScaleY;    // 1.0
extern float backdropScaleZ;    // 1.0
extern int backdropTurns;       // 0
extern int backdropShrinking;   // 0

// Lyrics.
extern float lyricsTextX;      // 2200.0
extern float lyricsTextZ;      // -100.0
extern float lyricsCubeAngle;  // 0.0
extern int lyricsCube2On;      // 0
extern int lyricsCube3On;      // 0
extern int lyricsCube4On;      // 0
extern float lyricsCube4Y;     // 400.0

// Credits.
extern float creditsTextX1;         // 1400.0
extern float creditsTextX2;         // 1000.0
extern float creditsCubeScale1[3];  // 0, 0, 0
extern float creditsCubeScale2[3];  // 0, 0, 0
extern float creditsPhase;          // 0.0
extern float creditsBias;           // 0.0

// Greetings.
extern float greetX;             // 1500.0
extern float greetCubeScale[3];  // 1, 1, 1
extern float greetAngleX;        // 0.0
extern float greetAngleY;        // 0.0
extern float greetAngleZ;        // 0.0
extern int greetSpinZ;           // 0

// Outro.
extern float outroScale[3];  // 1, 1, 1
extern int outroPulses;      // 0
