#include "io/Import.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "model/View.h"
#include "io/IconFile.h"
#include "io/PictureProbe.h"
#include "pixels/Scaling.h"

namespace dotora {

const char* const kPictureFilter = "ピクチャ (*.ico;*.bmp;*.jpg;*.png;*.gif)|*.ico;*.bmp;*.jpg;*.png;*.gif";

namespace {
constexpr std::array<const char*, 10> kAcceptedEndings = {".bmp", ".BMP", ".jpg", ".JPG", ".gif",
                                                          ".GIF", ".ico", ".ICO", ".png", ".PNG"};

std::string Ending(const std::string& path) { return path.size() >= 4 ? path.substr(path.size() - 4) : path; }

std::string LowerEnding(const std::string& path) {
  std::string e = Ending(path);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return e;
}

std::string FileNameOf(const Files& files, const std::string& path) {
  const auto cut = path.find_last_of(files.PathSeparator());
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The refusals, in the words the user is told.
Refusal NotPng(const Editor& ed) { return {WindowCaption(ed) + " では読み込めないファイルです"}; }

Refusal CannotOpen(const Files& files, const std::string& path, const std::string& why) {
  return {FileNameOf(files, path) + " を開けません。\r\n" + why};
}

// Why a path cannot be read as a file, in Japanese; empty when it can.
std::string WhyNotReadable(const FileStatus& status) {
  switch (status.kind) {
    case FileStatus::Kind::Regular:
      return {};
    case FileStatus::Kind::Folder:
      return "フォルダーです。";
    case FileStatus::Kind::Special:
      return "通常のファイルではありません。";
    case FileStatus::Kind::NoPermission:
      return "ファイルを読む権限がありません。";
    case FileStatus::Kind::Missing:
      break;
  }
  return "ファイルが見つかりません。";
}

std::string WhyRefused(const ProbeResult& probe) {
  switch (probe.verdict) {
    case ProbeVerdict::Ok:
      return {};
    case ProbeVerdict::NotAPicture:
      return "対応していない種類のファイルです。";
    case ProbeVerdict::TooLarge:
      return "画像が大きすぎます。\r\n" + probe.detail;
    case ProbeVerdict::Damaged:
      break;
  }
  return "画像が壊れています。\r\n" + probe.detail;
}

// A picture file read and judged: what its bytes said, and, for a picture
// decoded from them, the bytes the probe read from its start.
struct JudgedFile {
  ProbeResult probe;
  std::vector<std::uint8_t> head;
};

// Reads what the probe needs from the open file and judges it, or refuses
// it. A name ending in ".png" promises a PNG: anything else there gets the
// PNG reader's refusal.
Outcome<JudgedFile> JudgeFile(const Editor& ed, const Files& files, const std::string& path, OpenedPicture& file,
                              bool namedPng) {
  const FileStatus status = file.Status();
  if (const std::string why = WhyNotReadable(status); !why.empty()) return CannotOpen(files, path, why);
  auto bytes = file.ReadHead(kProbeHeadBytes);
  if (!bytes) return CannotOpen(files, path, "ファイルを読み込めませんでした。");
  const PictureType type = PictureTypeOf(*bytes);
  if (namedPng && type != PictureType::Png) return NotPng(ed);
  const bool whole = ProbeNeedsWholeFile(type);
  if (whole && status.size > bytes->size()) {
    if (status.size > kMaxWalkedFileBytes) return CannotOpen(files, path, "画像が大きすぎます。");
    bytes = file.ReadHead(static_cast<std::size_t>(status.size));
    if (!bytes) return CannotOpen(files, path, "ファイルを読み込めませんでした。");
  }
  // A file read whole is judged by what was read: one cut meanwhile is
  // judged cut.
  const ProbeResult probe =
      ProbePicture(*bytes, whole ? bytes->size() : std::max<std::uint64_t>(status.size, bytes->size()));
  if (probe.verdict != ProbeVerdict::Ok) return CannotOpen(files, path, WhyRefused(probe));
  // A picture decoded from the file, not from these bytes (a JPEG read
  // whole to be judged: up to 64 MB), does not hold them while it decodes.
  if (!DecodedFromJudgedBytes(type)) std::vector<std::uint8_t>().swap(*bytes);
  return JudgedFile{probe, std::move(*bytes)};
}

// Points the request at the judged bytes of a picture decoded whole (a
// GIF's reader stops after its first image, so an animation's other frames
// are never decoded; an icon's first image is the one taken).
void PointAtJudgedBytes(PictureRequest& request, const JudgedFile& judged) {
  if (DecodedFromJudgedBytes(judged.probe.type)) request.bytes = judged.head;
}

// Decodes a file the probe has passed, or refuses it with the decoder's reason.
Outcome<Picture> Decode(const Editor& ed, const Files& files, const std::string& path, OpenedPicture& file,
                        const JudgedFile& judged, bool namedPng) {
  const ProbeResult& probe = judged.probe;
  PictureRequest request;
  request.format = FormatOf(probe.type).value_or(PictureFormat::Png);
  request.background = kWindowColourWord;
  request.cropWidth = static_cast<int>(probe.width);
  request.cropHeight = static_cast<int>(probe.height);
  request.judgedWidth = probe.width;
  request.judgedHeight = probe.height;
  if (probe.type == PictureType::Png) {
    // Only the low 16 bits of a PNG header's width and height are taken;
    // the decoded pixels are laid in from the top-left corner.
    request.cropWidth = static_cast<int>(probe.width & 0xFFFF);
    request.cropHeight = static_cast<int>(probe.height & 0xFFFF);
  }
  PointAtJudgedBytes(request, judged);
  LoadedPicture loaded = file.Decode(request);
  if (loaded.status == LoadedPicture::Status::Ok) return std::move(loaded.picture);
  if (loaded.status == LoadedPicture::Status::Changed) {
    return CannotOpen(files, path, "読み込みの途中でファイルが変わりました。");
  }
  if (namedPng && loaded.status == LoadedPicture::Status::Unreadable) return NotPng(ed);
  const std::string why =
      loaded.status == LoadedPicture::Status::TooLarge ? "画像が大きすぎます。" : "画像として読み込めませんでした。";
  return CannotOpen(files, path, why + (loaded.error.empty() ? "" : "\r\n" + loaded.error));
}

// Judges and decodes the file through one open file, so that both see the
// same bytes, then makes it the working image; or refuses it.
Outcome<> OpenAndImport(Editor& ed, Platform& platform, const std::string& path) {
  const bool namedPng = LowerEnding(path) == ".png";
  if (const std::string why = WhyNotReadable(platform.InspectFile(path)); !why.empty()) {
    return CannotOpen(platform, path, why);
  }
  const std::unique_ptr<OpenedPicture> file = platform.OpenPictureFile(path);
  if (!file) return CannotOpen(platform, path, "ファイルを読み込めませんでした。");
  const Outcome<JudgedFile> judged = JudgeFile(ed, platform, path, *file, namedPng);
  if (!judged.Ok()) return judged.Why();
  const Outcome<Picture> picture = Decode(ed, platform, path, *file, judged.Value(), namedPng);
  if (!picture.Ok()) return picture.Why();
  ImportPicture(ed, platform, path, picture.Value(), judged.Value().head);
  return Done{};
}

}  // namespace

Asks<void> OpenWithDialog(Editor& ed, Platform& platform) {
  const Question which = FileQuestion{FileQuestion::Purpose::Open, {kPictureFilter, ed.document.dialogFileName}};
  const Answer answer = co_await ed.conversation.Ask(which);
  const std::optional<FileChoice>& choice = answer.file;
  if (!choice || choice->fileName.empty() || !platform.Exists(choice->fileName)) co_return;
  if (const Outcome<> opened = OpenAndImport(ed, platform, choice->fileName); !opened.Ok())
    TellRefusal(ed, opened.Why());
}

void OpenDroppedFile(Editor& ed, Platform& platform, const std::vector<std::string>& files) {
  if (files.empty()) return;  // a drop without files
  OpenPicturePath(ed, platform, files.front());
}

void OpenCommandLineFile(Editor& ed, Platform& platform) {
  // A command line that names a file opens it as it stands (a shell has
  // already taken its quotes away); otherwise every double quote is
  // removed, as a Windows command line quotes a name with spaces.
  std::string path = ed.settings.commandLine;
  if (!platform.Exists(path)) path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
  OpenPicturePath(ed, platform, path);
}

Outcome<> ImportPictureFile(Editor& ed, Platform& platform, const std::string& path) {
  if (!platform.Exists(path)) return Refusal{"ファイルが見つかりません。", /*quiet=*/true};
  const std::string ending = Ending(path);
  if (std::find(kAcceptedEndings.begin(), kAcceptedEndings.end(), ending) == kAcceptedEndings.end()) {
    return Refusal{"読み込めません"};
  }
  return OpenAndImport(ed, platform, path);
}

void OpenPicturePath(Editor& ed, Platform& platform, const std::string& path) {
  const Outcome<> opened = ImportPictureFile(ed, platform, path);
  if (!opened.Ok()) TellRefusal(ed, opened.Why());
}

std::string IconNameFor(const std::string& path) {
  if (LowerEnding(path) == ".ico") return path;
  const std::size_t nameStart = path.find_last_of("/\\") + 1;  // 0 without a folder
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return path + ".ico";
  return path.substr(0, dot) + ".ico";
}

void ImportPicture(Editor& ed, const Platform& platform, const std::string& path, const Picture& picture,
                   std::span<const std::uint8_t> fileHead) {
  ed.document.image.FilledBox(0, 0, 31, 31, kWhiteIndex);
  ed.document.title = FileNameOf(platform, path);
  // Save proposes an icon beside the picture, never the picture itself: a
  // photo is not overwritten by an icon still named .jpg.
  ed.document.dialogFileName = IconNameFor(path);
  // A palette colour is kept; one that is exactly the desktop's colour
  // becomes the key; any other becomes the palette colour it reduces to.
  ed.document.image.StretchCopy(ScaleAreaAverage(picture, kImageSize, kImageSize), 0, 0, KeyColour(platform));
  if (LowerEnding(path) == ".ico") ApplyIconMask(ed, fileHead);
}

void ApplyIconMask(Editor& ed, std::span<const std::uint8_t> iconBytes) {
  // A file that is not a single 32 x 32 16-colour icon keeps the colours
  // the loader gave and gets no mask.
  const auto transparent = ReadIconMask(iconBytes);
  if (!transparent) return;
  for (int cell = 0; cell < kIconCellCount; ++cell) {
    if ((*transparent)[cell]) ed.document.image.SetPixel(cell % kImageSize, cell / kImageSize, kKeyIndex);
  }
}

}  // namespace dotora
