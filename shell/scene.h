// The projection and the one-time scene set-up.
#pragma once

void ResizeScene(int width, int height);
int InitScene();

// Whether the context can clamp depth instead of clipping at the near and far planes; learnt
// by InitScene, false before it.
extern bool depthClampAvailable;
