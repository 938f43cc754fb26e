#pragma once
// Marks the code that runs every second. The compiler keeps it apart from
// the code that runs once and together with the rest of the second's code,
// so that a second runs in a few pages of code rather than a page per
// function.
#define ZORVANE_EVERY_SECOND [[gnu::hot]]
