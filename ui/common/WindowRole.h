#pragma once

namespace tarvisk {

// A window built on a plain QWidget (the planner, the site plan, "Read results") reaches
// assistive technology as a window named by its title, where Qt alone would call it a filler.
// Each such window calls it before it is first shown; calling again changes nothing.
void installWindowRoles();

}  // namespace tarvisk
