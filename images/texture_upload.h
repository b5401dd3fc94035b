// Uploads a BMP file as the image of the currently bound texture: 1D when the image is one
// pixel high or one pixel wide, else 2D. Both return 0 on success and -1 when the file
// cannot be read or converted or OpenGL (or GLU) refuses the image.
#pragma once

// One level, nearest filtering.
int LoadTexture(const char* path);
// A full mipmap chain built by GLU, nearest-mipmap-nearest minification.
int LoadMipmappedTexture(const char* path);
