// What the screen's device context tells now.
#ifndef BV_SCREEN_CAPS_H
#define BV_SCREEN_CAPS_H

// GetDeviceCaps for the screen: LOGPIXELSY, BITSPIXEL and the like; 0 when
// the screen gives no device context.
int ScreenDeviceCaps(int index);

#endif
