// The nine greetings blocks of the fifth part, each drawn in its own colour.
#pragma once

extern int listGreet1;
extern int listGreet2;
extern int listGreet3;
extern int listGreet4;
extern int listGreet5;
extern int listGreet6;
extern int listGreet7;
extern int listGreet8;
extern int listGreet9;

// Compiles blocks 1 to 9 into listGreet1 to listGreet9, with the context current.
void BuildGreetingsModels();
