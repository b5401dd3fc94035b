// The ASC mesh file readers: each replaces the loaded scene with the file's objects, or
// refuses the file with one error box and leaves the scene as it was.
#pragma once

// Loads the named file (a name without a folder is looked up in the working directory).
void LoadAscFile(const char* name);

// Loads the named file like LoadAscFile, stepping over scene blocks ("*SCENE {" up to a
// line that begins with "}") that stand before the end line.
void LoadAscScene(const char* name);
