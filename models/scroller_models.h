// The scroller's two long text lines and the tube that turns around the first.
#pragma once

extern int listScrollText1;  // the second part's text line
extern int listScrollTube;   // the segmented tube around it
extern int listScrollText2;  // the third part's text line

// Compiles the three lists in this order, with the context current.
void BuildScrollerModels();
