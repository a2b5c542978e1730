#include "io/Import.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "image/View.h"
#include "io/ColourReduction.h"
#include "io/IconFile.h"
#include "platform/Scaling.h"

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
  ed.platform.ShowMessage({text, ed.Caption, MessageIcon::Exclamation, MessageButtons::Ok});
}

void ShowNotPng(Editor& ed) { Exclaim(ed, ed.Caption + " では読み込めないファイルです"); }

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

// Loads a non-PNG picture into PictureOpen; false (and a message) when the
// loader refuses it.
bool LoadIntoPictureOpen(Editor& ed, const std::string& path) {
  LoadedPicture loaded =
      ed.platform.LoadPictureFile(path, nullptr, kMaxImportPixels, ed.PictureOpen.Background());
  if (loaded.status != LoadedPicture::Status::Ok) {
    ShowUnreadable(ed, path, loaded);
    return false;
  }
  ed.PictureOpen.AssignPicture(std::move(loaded.picture), /*autoSize=*/true);
  return true;
}

// The PNG road, then the import; false when nothing was imported.
bool LoadPngIntoPictureOpen(Editor& ed, const std::string& path) {
  switch (ReadPngFile(ed, path)) {
    case PngRead::Ok:
      return true;
    case PngRead::NotPng:
      ShowNotPng(ed);
      return false;
    case PngRead::Failed:
      return false;  // already told
  }
  return false;
}

bool LoadPicture(Editor& ed, const std::string& path) {
  return LowerEnding(path) == ".png" ? LoadPngIntoPictureOpen(ed, path) : LoadIntoPictureOpen(ed, path);
}
}  // namespace

void OpenWithDialog(Editor& ed) {
  const auto choice = ed.platform.ShowOpenDialog({kPictureFilter, ed.DialogFileName});
  if (!choice || choice->fileName.empty() || !ed.platform.Exists(choice->fileName)) return;
  if (!LoadPicture(ed, choice->fileName)) return;
  ImportPicture(ed, choice->fileName);
}

void OpenDroppedFile(Editor& ed, const std::vector<std::string>& files) {
  if (files.empty()) return;  // a drop without files
  ed.PendingPath = files.front();
  OpenPicturePath(ed);
}

void OpenCommandLineFile(Editor& ed) {
  std::string path = ed.CommandLine;
  path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
  ed.PendingPath = path;
  OpenPicturePath(ed);
}

void OpenPicturePath(Editor& ed) {
  const std::string path = ed.PendingPath;
  if (!ed.platform.Exists(path)) return;
  const std::string ending = Ending(path);
  if (std::find(kAcceptedEndings.begin(), kAcceptedEndings.end(), ending) == kAcceptedEndings.end()) {
    Exclaim(ed, "読み込めません");
    return;
  }
  if (!LoadPicture(ed, path)) return;
  ImportPicture(ed, path);
}

PngRead ReadPngFile(Editor& ed, const std::string& path) {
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
  LoadedPicture loaded = ed.platform.LoadPictureFile(path, "png", kMaxImportPixels, ed.PictureOpen.Background());
  if (loaded.status == LoadedPicture::Status::Unreadable) return PngRead::NotPng;
  if (loaded.status == LoadedPicture::Status::TooLarge) {
    ShowUnreadable(ed, path, loaded);
    return PngRead::Failed;
  }
  if (loaded.picture.width == width && loaded.picture.height == height) {
    ed.PictureOpen.AssignPicture(std::move(loaded.picture), /*autoSize=*/true);
  } else {
    // A size beyond 16 bits: the surface keeps the header's low 16 bits.
    ed.PictureOpen.Resize(width, height);
    ed.PictureOpen.StretchCopy(loaded.picture, 0, 0);
  }
  return PngRead::Ok;
}

void ImportPicture(Editor& ed, const std::string& path) {
  ed.Picture2.FilledBox(0, 0, 31, 31, kWhite);
  ed.DocTitle = FileNameOf(ed, path);
  ed.Caption = CaptionFor(ed.DocTitle);
  ed.DialogFileName = path;
  ed.Picture2.StretchCopy(ScaleAreaAverage(ed.PictureOpen.Image(), kImageSize, kImageSize), 0, 0);
  if (LowerEnding(path) == ".ico") ReadIconMask(ed, path);
  ReduceColors(ed);
  RefreshView(ed);
  DrawGrid(ed);
}

void ReadIconMask(Editor& ed, const std::string& path) {
  const auto bytes = ed.platform.ReadFileHead(path, kIconFileSize);
  // A file that cannot be read again, or is shorter than the layout,
  // keeps the colours the loader gave and gets no mask.
  if (!bytes || bytes->size() < static_cast<size_t>(kIconFileSize)) return;
  const auto& b = *bytes;
  const int count = b[4] + 256 * b[5];
  if (count != 1 || b[6] != 32 || b[7] != 32 || b[8] != 16) return;
  const int a = RowBytes(32, 4), rowBytes = RowBytes(32, 1);
  const size_t maskStart = kIconImageOffset + kIconHeaderSize + 16 * 4 + static_cast<size_t>(a) * 32;
  const ColourWord key = KeyColour(ed);
  for (int q = 0; q < 32; ++q) {
    for (int p = 0; p < rowBytes; ++p) {
      const std::uint8_t byte = b[maskStart + static_cast<size_t>(q * rowBytes + p)];
      for (int j = 1; j <= 8; ++j) {
        if (byte & (0x80 >> (j - 1))) ed.Picture2.SetPixel(p * 8 + j - 1, 31 - q, key);
      }
    }
  }
}

}  // namespace dotora
