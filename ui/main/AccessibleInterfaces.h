#pragma once

namespace tarvisk {

// Makes assistive technology read the window as it is: the window as a window named by its
// caption, the diagram as a picture, and every label the handlers write with its text as its
// value, in a text interface and after the captions of its name ("1/3type, W[m]: 12.6"). The
// program calls it once the application exists and before the window's widgets are built;
// calling again changes nothing.
void installAccessibleInterfaces();

}  // namespace tarvisk
