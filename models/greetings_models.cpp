#include "models/greetings_models.h"

int listGreet1 = 0;
int listGreet2 = 0;
int listGreet3 = 0;
int listGreet4 = 0;
int listGreet5 = 0;
int listGreet6 = 0;
int listGreet7 = 0;
int listGreet8 = 0;
int listGreet9 = 0;
