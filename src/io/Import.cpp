#include "io/Import.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "image/View.h"
#include "io/ColourReduction.h"
#include "io/IconFile.h"
#include "image/pixels/Scaling.h"

namespace dotora {

const char* const kPictureFilter =
    "ピクチャ (*.ico;*.bmp;*.jpg;*.png;*.gif)|*.ico;*.bmp;*.jpg;*.png;*.gif";

namespace {
constexpr std::array<const char*, 10> kAcceptedEndings = {".bmp", ".BMP", ".jpg", ".JPG", ".gif",
                                                          ".GIF", ".ico", ".ICO", ".png", ".PNG"};
constexpr std::array<std::uint8_t, 8> kPngSignature = {137, 80, 78, 71, 13, 10, 26, 10};

std::string Ending(const std::string& path) { return path.size() >= 4 ? path.substr(path.size() - 4) : path; }

std::string LowerEnding(const std::string& path) {
  std::string e = Ending(path);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return e;
}

void Exclaim(Editor& ed, const std::string& text) {
  ed.platform.ShowMessage({text, ed.caption, MessageIcon::Exclamation, MessageButtons::Ok});
}

void ShowNotPng(Editor& ed) { Exclaim(ed, ed.caption + " では読み込めないファイルです"); }

std::string FileNameOf(const Editor& ed, const std::string& path) {
  const auto cut = path.find_last_of(ed.platform.PathSeparator());
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A picture the loader could not read: nothing changes, and the user is told.
void ShowUnreadable(Editor& ed, const std::string& path, const LoadedPicture& loaded) {
  const std::string why = loaded.status == LoadedPicture::Status::TooLarge
                              ? "画像が大きすぎます。"
                              : "画像として読み込めませんでした。";
  Exclaim(ed, FileNameOf(ed, path) + " を開けません。\r\n" + why + (loaded.error.empty() ? "" : "\r\n" + loaded.error));
}

// Decodes a picture other than PNG; none (and a message) when the loader
// refuses it.
std::optional<Picture> LoadOtherPicture(Editor& ed, const std::string& path) {
  LoadedPicture loaded = ed.platform.LoadPictureFile(path, nullptr, kMaxImportPixels, kWindowColourWord);
  if (loaded.status != LoadedPicture::Status::Ok) {
    ShowUnreadable(ed, path, loaded);
    return std::nullopt;
  }
  return std::move(loaded.picture);
}

// The PNG road; none when nothing can be imported.
std::optional<Picture> LoadPngPicture(Editor& ed, const std::string& path) {
  Picture picture;
  switch (ReadPngFile(ed, path, &picture)) {
    case PngRead::Ok:
      return picture;
    case PngRead::NotPng:
      ShowNotPng(ed);
      return std::nullopt;
    case PngRead::Failed:
      return std::nullopt;  // already told
  }
  return std::nullopt;
}

std::optional<Picture> LoadPicture(Editor& ed, const std::string& path) {
  return LowerEnding(path) == ".png" ? LoadPngPicture(ed, path) : LoadOtherPicture(ed, path);
}

void OpenAndImport(Editor& ed, const std::string& path) {
  if (const auto picture = LoadPicture(ed, path)) ImportPicture(ed, path, *picture);
}
}  // namespace

void OpenWithDialog(Editor& ed) {
  const auto choice = ed.platform.ShowOpenDialog({kPictureFilter, ed.dialogFileName});
  if (!choice || choice->fileName.empty() || !ed.platform.Exists(choice->fileName)) return;
  OpenAndImport(ed, choice->fileName);
}

void OpenDroppedFile(Editor& ed, const std::vector<std::string>& files) {
  if (files.empty()) return;  // a drop without files
  OpenPicturePath(ed, files.front());
}

void OpenCommandLineFile(Editor& ed) {
  std::string path = ed.commandLine;
  path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
  OpenPicturePath(ed, path);
}

void OpenPicturePath(Editor& ed, const std::string& path) {
  if (!ed.platform.Exists(path)) return;
  const std::string ending = Ending(path);
  if (std::find(kAcceptedEndings.begin(), kAcceptedEndings.end(), ending) == kAcceptedEndings.end()) {
    Exclaim(ed, "読み込めません");
    return;
  }
  OpenAndImport(ed, path);
}

PngRead ReadPngFile(Editor& ed, const std::string& path, Picture* picture) {
  const auto head = ed.platform.ReadFileHead(path, 24);
  if (!head) {
    Exclaim(ed, FileNameOf(ed, path) + " を開けません。\r\nファイルを読み込めませんでした。");
    return PngRead::Failed;
  }
  for (size_t i = 0; i < kPngSignature.size(); ++i) {
    if (i >= head->size() || (*head)[i] != kPngSignature[i]) return PngRead::NotPng;
  }
  if (head->size() < 24) return PngRead::NotPng;
  // Only the low 16 bits of the header's width and height are taken.
  const int width = (*head)[18] * 256 + (*head)[19];
  const int height = (*head)[22] * 256 + (*head)[23];
  if (static_cast<std::int64_t>(width) * height > kMaxImportPixels) {
    ShowUnreadable(ed, path, {LoadedPicture::Status::TooLarge, {}, std::to_string(width) + " × " + std::to_string(height)});
    return PngRead::Failed;
  }
  LoadedPicture loaded = ed.platform.LoadPictureFile(path, "png", kMaxImportPixels, kWindowColourWord);
  if (loaded.status == LoadedPicture::Status::Unreadable) return PngRead::NotPng;
  if (loaded.status == LoadedPicture::Status::TooLarge) {
    ShowUnreadable(ed, path, loaded);
    return PngRead::Failed;
  }
  if (loaded.picture.width == width && loaded.picture.height == height) {
    *picture = std::move(loaded.picture);
  } else {
    // A size beyond 16 bits: the picture keeps the header's low 16 bits,
    // the decoded pixels laid in from its top-left corner.
    Surface sized(width, height, kWindowColourWord, &ed.platform);
    sized.StretchCopy(loaded.picture, 0, 0);
    *picture = sized.Snapshot();
  }
  return PngRead::Ok;
}

void ImportPicture(Editor& ed, const std::string& path, const Picture& picture) {
  ed.image.FilledBox(0, 0, 31, 31, kWhite);
  ed.docTitle = FileNameOf(ed, path);
  ed.caption = CaptionFor(ed.docTitle);
  ed.dialogFileName = path;
  ed.image.StretchCopy(ScaleAreaAverage(picture, kImageSize, kImageSize), 0, 0);
  if (LowerEnding(path) == ".ico") ApplyIconMask(ed, path);
  ReduceColors(ed);
  RefreshView(ed);
  DrawGrid(ed);
}

void ApplyIconMask(Editor& ed, const std::string& path) {
  // A file that cannot be read again, or is not a single 32 x 32 16-colour
  // icon, keeps the colours the loader gave and gets no mask.
  const auto bytes = ed.platform.ReadFileHead(path, kIconFileSize);
  if (!bytes) return;
  const auto transparent = ReadIconMask(*bytes);
  if (!transparent) return;
  const ColourWord key = KeyColour(ed);
  for (int cell = 0; cell < kIconCellCount; ++cell) {
    if ((*transparent)[cell]) ed.image.SetPixel(cell % kImageSize, cell / kImageSize, key);
  }
}

}  // namespace dotora
