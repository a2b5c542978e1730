// Preloaded into dotora-ico by its command-line test: every flush to the
// disk takes SLOW_FSYNC_SECONDS (30 unless set), so that the batch can be
// interrupted, or its folder moved, while an icon is being written.
#include <stdlib.h>
#include <unistd.h>

extern "C" int fsync(int) {
  const char* seconds = getenv("SLOW_FSYNC_SECONDS");
  sleep(seconds != nullptr ? static_cast<unsigned>(atoi(seconds)) : 30);
  return 0;
}
