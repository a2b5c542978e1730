#include "edit/Transform.h"

#include <utility>

#include "model/ViewRules.h"

namespace dotora {

namespace {
// The picture rebuilt pixel by pixel, each new pixel read from where the
// mapping says it came from.
template <class Source>
IndexedPicture Transformed(const IndexedPicture& before, Source source) {
  IndexedPicture after = before;
  for (int y = 0; y < kImageSize; ++y) {
    for (int x = 0; x < kImageSize; ++x) {
      const auto [sx, sy] = source(x, y);
      after.At(x, y) = before.At(sx, sy);
    }
  }
  return after;
}
}  // namespace

IndexedPicture Rotated(const IndexedPicture& picture) {
  return Transformed(picture, [](int x, int y) { return std::make_pair(y, kImageSize - 1 - x); });
}

IndexedPicture Mirrored(const IndexedPicture& picture, int direction) {
  if (direction == kMirrorLeftRight) {
    return Transformed(picture, [](int x, int y) { return std::make_pair(kImageSize - 1 - x, y); });
  }
  return Transformed(picture, [](int x, int y) { return std::make_pair(x, kImageSize - 1 - y); });
}

}  // namespace dotora
