#!/usr/bin/env python3
"""Checks the source tree's layers.

Everything under src/ outside src/shell/ is the toolkit-free core: it may
include only the C++ standard library and the core's own headers, never Qt
or an operating system's header. The core's folders form one order, each
using only those before it (and itself):

    pixels  platform  model  layout  io  edit  tools  art  app  batch  window

and a shell (src/shell/<name>/) may use the core and itself, never another
shell; the shells' shared decoders (src/shell/decoders/) are the one part
every shell may use, and they use only the core. Prints every breach and exits 1 when there is one.
Usage: check_layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

ORDER = ["pixels", "platform", "model", "layout", "io", "edit", "tools", "art", "app", "batch", "window"]

STANDARD = set("""
algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits clocale cmath
compare complex concepts coroutine condition_variable csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cwchar
cwctype deque exception filesystem format forward_list fstream functional future initializer_list iomanip ios
iosfwd iostream istream iterator limits list locale map memory mutex new numbers numeric optional ostream queue
random ranges ratio regex scoped_allocator set shared_mutex source_location span sstream stack stdexcept
streambuf string string_view system_error thread tuple type_traits typeindex typeinfo unordered_map
unordered_set utility valarray variant vector version
experimental/coroutine
""".split())

SHARED_BY_SHELLS = "shell/decoders"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def layer_of(relative: str):
    """The layer a path under src/ belongs to: the longest matching folder."""
    if relative.startswith("shell/"):
        return "shell/" + relative.split("/")[1]
    best = None
    for name in ORDER:
        if relative.startswith(name + "/") and (best is None or len(name) > len(best)):
            best = name
    return best


def main() -> int:
    src = pathlib.Path(sys.argv[1]) / "src"
    breaches = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        layer = layer_of(relative)
        if layer is None:
            breaches.append(f"{relative}: in no known folder")
            continue
        for kind, header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if kind == "<":
                if not layer.startswith("shell/") and header not in STANDARD:
                    breaches.append(f"{relative}: includes <{header}>, which is not the C++ standard library")
                continue
            target = layer_of(header)
            if target is None:
                breaches.append(f'{relative}: includes "{header}" from no known folder')
            elif layer.startswith("shell/"):
                shared = target == SHARED_BY_SHELLS and layer != SHARED_BY_SHELLS
                if target.startswith("shell/") and target != layer and not shared:
                    breaches.append(f'{relative}: one shell includes another ("{header}")')
            elif target.startswith("shell/"):
                breaches.append(f'{relative}: the core includes a shell ("{header}")')
            elif ORDER.index(target) > ORDER.index(layer):
                breaches.append(f'{relative}: {layer} may not use {target} ("{header}")')
    for breach in breaches:
        print(breach)
    print(f"{len(breaches)} breach(es) of the layers")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
