// Preloaded into dotora-ico by its command-line test: every flush to the
// disk takes 30 seconds, so that the batch can be interrupted while an icon
// is being written.
#include <unistd.h>

extern "C" int fsync(int) {
  sleep(30);
  return 0;
}
