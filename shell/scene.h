// The projection and the one-time scene set-up.
#pragma once

void ResizeScene(int width, int height);
int InitScene();
