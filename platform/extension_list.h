// Extension strings, as OpenGL and GLX report them: names separated by single spaces.
#pragma once

// Whether `name` stands in the list as a whole name, not merely as the start of a longer one
// (GL_ARB_depth_clamp must not be found in GL_ARB_depth_clamp_separate, say). A null list
// names nothing.
bool ExtensionListHas(const char* list, const char* name);
