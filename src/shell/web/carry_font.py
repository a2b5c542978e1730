#!/usr/bin/python3
"""The font the page carries, so that its Japanese texts never show as
boxes on a system without a Japanese font: the window's Japanese Gothic
face (IPA P Gothic, as the Linux editor draws with) cut down to the
characters of the editor's own texts, renamed as its licence asks of a
derived font, as WOFF2. Also writes the licence beside it, with how to put
the original font in its place.

  carry_font.py FONT LICENCE OUT.woff2 OUT-licence.txt SOURCE...

Every character outside ASCII in the SOURCE files (the editor's texts and
the page's own; lines that are only a comment are left out) is kept, with
printable ASCII; a character the font has not is an error, not a box on
the page.
"""
import pathlib
import sys

from fontTools import subset

FAMILY = "Dotora Gothic"


def main():
    font_path, licence_path, out_path, out_licence, *sources = sys.argv[1:]
    wanted = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        for line in pathlib.Path(source).read_text(encoding="utf-8").splitlines():
            if not line.lstrip().startswith(("//", "/*", "*", "#", "<!--")):
                wanted |= {c for c in line if ord(c) > 0x7F}
    # Not drawn as glyphs: the byte-order mark and the joiners and marks
    # that shape the texts around them.
    wanted -= {"\ufeff", "\u200b", "\u200c", "\u200d", "\ufe0f"}
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.hinting = False
    options.name_IDs = [0, 7, 13, 14]  # copyright, trademark and licence; the names are the font's own below
    options.name_languages = ["*"]
    font = subset.load_font(font_path, options)
    cmap = font.getBestCmap()
    missing = sorted(c for c in wanted if ord(c) not in cmap)
    # The music sign of the caption is drawn only in the page's title, by
    # the browser; every other character must be in the font.
    missing = [c for c in missing if c not in "♪"]
    if missing:
        sys.exit(f"carry_font.py: {font_path} has no glyph for " + " ".join(f"U+{ord(c):04X}" for c in missing))
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(wanted)))
    subsetter.subset(font)
    names = font["name"]
    for name_id, text in ((1, FAMILY), (2, "Regular"), (3, FAMILY + " (dotora)"), (4, FAMILY),
                          (6, FAMILY.replace(" ", ""))):
        names.setName(text, name_id, 3, 1, 0x409)
    subset.save_font(font, out_path, options)
    original = pathlib.Path(licence_path).read_text(encoding="utf-8")
    pathlib.Path(out_licence).write_text(
        f"{pathlib.Path(out_path).name} ({FAMILY}) is a Derived Program of IPA P Gothic\n"
        "(ipagp.ttf, IPA Font version 003.03): the glyphs of the characters the\n"
        "editor's texts use, and only those, with the font's names changed as the\n"
        "IPA Font License Agreement v1.0 below asks. It is licensed under that\n"
        "agreement.\n\n"
        "It was made by carry_font.py in dotora's source, from Debian's\n"
        "fonts-ipafont-gothic. To use the original font instead, put ipagp.ttf\n"
        "(from https://moji.or.jp/ipafont/ or that package) beside the page and\n"
        "change the face's source in dotora-page.css to url(\"ipagp.ttf\") format(\"truetype\")\n"
        "(and the font's preload in index.html to ipagp.ttf).\n\n"
        + original, encoding="utf-8")


if __name__ == "__main__":
    main()
