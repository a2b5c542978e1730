#include "batch/IconBatch.h"

#include "app/CommandLineHelp.h"
#include "model/Palette.h"
#include "io/IconFile.h"
#include "io/Import.h"

#include <unordered_map>

namespace dotora {

const char* const kBatchName = "dotora-ico";

namespace {
const char kBatchUsage[] =
    "使い方: dotora-ico [--force] [-o フォルダー] [--] 画像ファイル...\n"
    ".ico .bmp .jpg .gif .png の絵を、エディターで開いて保存したのと同じ 32 × 32、\n"
    "16 色の .ico ファイル (766 バイト) にします。アイコンは絵と同じ名前で、\n"
    "拡張子を .ico にして絵の隣に書きます。\n"
    "\n"
    "  -o フォルダー  アイコンをこのフォルダーに書きます\n"
    "  --force        既にあるアイコンを置き換えます (ないときは残して知らせます)\n"
    "  --             これより後はすべて画像ファイルの名前です\n"
    "  -h, --help     この説明を表示して終了します\n"
    "  --version      バージョンを表示して終了します\n"
    "\n"
    "終了コード: 0 すべて変換, 1 変換できなかった絵がある, 2 使い方の誤り\n";

BatchCommand UsageError(const std::string& what) {
  return {std::nullopt, std::string(kBatchName) + ": " + what + "\n詳しくは " + kBatchName + " --help\n", 2};
}
}  // namespace

BatchCommand ParseIconBatch(const std::vector<std::string>& args) {
  IconBatch batch;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
      batch.pictures.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "-h" || a == "--help") {
      return {std::nullopt, VersionLine(kBatchName) + kBatchUsage, 0};
    } else if (a == "--version") {
      return {std::nullopt, VersionLine(kBatchName), 0};
    } else if (a == "--force") {
      batch.force = true;
    } else if (a == "-o") {
      if (i + 1 == args.size() || args[i + 1].empty()) return UsageError("-o の後にフォルダーがありません");
      if (!batch.folder.empty()) return UsageError("-o は一度だけ指定できます");
      batch.folder = args[++i];
    } else {
      return UsageError("知らないオプションです: " + a);
    }
  }
  if (batch.pictures.empty()) return UsageError("画像ファイルがありません");
  return {batch, {}, 0};
}

std::string IconPathFor(const std::string& picture, const std::string& folder, char separator) {
  const std::string icon = IconNameFor(picture);
  if (folder.empty()) return icon;
  const std::size_t cut = icon.find_last_of("/\\");
  const std::string name = cut == std::string::npos ? icon : icon.substr(cut + 1);
  return folder.back() == separator ? folder + name : folder + separator + name;
}

Conversion ConvertToIcon(Editor& ed, Platform& p, const std::string& picture, const std::string& iconPath, bool force,
                         const std::string& writeTo) {
  const std::string& target = writeTo.empty() ? iconPath : writeTo;
  if (!p.Exists(picture)) return Refusal{"ファイルが見つかりません。"};
  // An icon converted beside itself, or into the folder it is in, would
  // replace the picture it came from.
  if (target == picture || p.SameFile(target, picture)) {
    return Refusal{"変換元の絵と同じファイルには書きません。-o で別のフォルダーを指定してください。"};
  }
  if (!force && p.Exists(target)) {
    return Refusal{iconPath + " が既にあるので残しました。置き換えるには --force を付けてください。"};
  }
  const Outcome<> opened = ImportPictureFile(ed, p, picture);
  if (!opened.Ok()) return opened.Why();
  // Without --force the icon is put in place only where no file has the
  // name by then (another batch may have written one meanwhile).
  const std::vector<std::uint8_t> icon = IconFileBytes(ed.document, KeyColour(p));
  return force ? p.WriteFileAtomically(target, icon) : p.WriteNewFileAtomically(target, icon);
}

IconPlan PlanIcons(const IconBatch& batch, Files& files) {
  IconPlan plan;
  // Icons are told apart by the file they name, however spelt (a.png and
  // ./a.jpg give one icon; on Windows Photo.png and photo.jpg too).
  std::unordered_map<std::string, std::size_t> firstByName;
  // The icons' folder held from the start: moved or renamed while the
  // batch runs, it still gets the rest of the icons, and no temporary file
  // is left behind in it.
  const std::string heldFolder = batch.folder.empty() ? std::string() : files.HoldFolder(batch.folder);
  for (std::size_t i = 0; i < batch.pictures.size(); ++i) {
    plan.icons.push_back(IconPathFor(batch.pictures[i], batch.folder, files.PathSeparator()));
    plan.targets.push_back(IconPathFor(batch.pictures[i], heldFolder, files.PathSeparator()));
    plan.firstWithIcon.push_back(firstByName.try_emplace(files.NameKey(plan.icons[i]), i).first->second);
    if (auto file = files.FileIdentity(batch.pictures[i])) plan.pictureFiles.insert(std::move(*file));
  }
  return plan;
}

Conversion IconTakenBy(const std::string& earlierPicture, const std::string& icon) {
  return Refusal{earlierPicture + " と同じ " + icon + " になるので書きません。"};
}

Conversion ConvertBatchPicture(Platform& platform, const IconBatch& batch, const IconPlan& plan, std::size_t index) {
  // Two pictures with one icon name (a.png, a.jpg): the first listed gets
  // it, whichever is converted first.
  const std::size_t first = plan.firstWithIcon[index];
  if (first != index) return IconTakenBy(batch.pictures[first], plan.icons[index]);
  // No icon replaces a picture of the batch, even with --force: an icon
  // named like one (a.ico listed as a picture) or a link to one.
  if (const auto target = platform.FileIdentity(plan.targets[index]); target && plan.pictureFiles.count(*target) > 0) {
    return Refusal{plan.icons[index] + " は変換する絵の一つなので書きません。"};
  }
  Editor ed;
  return ConvertToIcon(ed, platform, batch.pictures[index], plan.icons[index], batch.force, plan.targets[index]);
}

Outcome<> CheckIconFolder(Files& files, const std::string& folder) {
  if (folder.empty()) return Done{};
  switch (files.InspectFile(folder).kind) {
    case FileStatus::Kind::Missing:
      return Refusal{"フォルダーが見つかりません。"};
    case FileStatus::Kind::Regular:
    case FileStatus::Kind::Special:
      return Refusal{"フォルダーではありません。"};
    default:  // a folder, or one whose writes will each say why they failed
      return Done{};
  }
}

std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c != '\r') line += c == '\n' ? ' ' : c;
  }
  return Printable(line);
}

namespace {
// The length of the well-formed UTF-8 sequence at `at` and its code point;
// 0 where the byte there starts none.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    codePoint = codePoint << 6 | (byte(at + i) & 0x3F);
  }
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

// Characters a terminal acts on rather than shows: the C1 controls and the
// marks that reorder the text around them (a name could otherwise show
// "gnp.exe" as "exe.png").
bool ActsOnTerminal(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}
}  // namespace

std::string Printable(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  const auto hex = [](std::string& out, unsigned value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
  };
  std::string out;
  for (std::size_t at = 0; at < name.size();) {
    char32_t codePoint = 0;
    if (const std::size_t length = Utf8SequenceAt(name, at, codePoint)) {
      if (ActsOnTerminal(codePoint)) {
        out += "\\u";
        hex(out, static_cast<unsigned>(codePoint), 4);
      } else {
        out.append(name, at, length);
      }
      at += length;
      continue;
    }
    // A lone byte: the C0 controls, DEL, and the bytes that an 8-bit
    // terminal takes as C1 controls (among them the lead bytes of many
    // Shift_JIS characters) are escaped; other bytes of a name that is not
    // UTF-8 pass as they are.
    const auto byte = static_cast<unsigned char>(name[at++]);
    if (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F)) {
      out += "\\x";
      hex(out, byte, 2);
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace dotora
