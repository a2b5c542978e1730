#include "shell/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "io/ClipboardBytes.h"
#include "layout/WindowLayout.h"
#include "platform/MemoryFiles.h"
#include "shell/decoders/ByteSource.h"
#include "shell/decoders/ClipboardDecode.h"
#include "shell/decoders/DecodeRequest.h"

// The page's script: the width of a text in the window's font at a pixel
// size, and a new tab for an address (never the page itself). Their
// bodies are JavaScript, which the C++ formatter must leave alone.
// clang-format off
EM_JS(int, dotora_page_text_width, (const char* utf8, int pixels, int bold), {
  return Module.dotoraPage.textWidth(UTF8ToString(utf8), pixels, bold ? true : false);
});
EM_JS(int, dotora_page_open_address, (const char* utf8), {
  return Module.dotoraPage.openAddress(UTF8ToString(utf8)) ? 1 : 0;
});
// clang-format on

namespace dotora {

namespace {
// The manual is served beside the page (the program's folder is the page's).
const char* const kServedManual = "/dotora.htm";

// The page's files: a file is made only in a folder that is there.
class PageFileSteps final : public MemoryFileSteps {
 public:
  explicit PageFileSteps(WebPlatform& platform) : MemoryFileSteps(platform.files, platform.folders), p_(platform) {}

 protected:
  FileFailure WhyNotCreateIn(const std::string& folder) override {
    return p_.folders.count(folder) > 0 ? FileFailure{} : FileFailure{FileError::Other, 2};
  }
  void Replaced(const std::string& path) override { p_.written.push_back(path); }

 private:
  WebPlatform& p_;
};

// A file in the page's memory, opened for the import.
class PagePicture final : public OpenedPicture {
 public:
  PagePicture(const std::vector<std::uint8_t>& bytes, const SystemColours& colours)
      : bytes_(bytes), colours_(colours) {}
  FileStatus Status() override { return {FileStatus::Kind::Regular, bytes_.size()}; }
  std::optional<std::vector<std::uint8_t>> ReadHead(std::size_t maxBytes) override {
    return std::vector<std::uint8_t>(bytes_.begin(),
                                     bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, bytes_.size())));
  }
  LoadedPicture Decode(const PictureRequest& request) override {
    MemorySource source(bytes_);
    return DecodeRequest(source, request, Resolve(request.background, &colours_));
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  const SystemColours& colours_;
};
}  // namespace

WebPlatform::WebPlatform() : steps_(std::make_unique<PageFileSteps>(*this)) {}
WebPlatform::~WebPlatform() = default;

std::string WebPlatform::AddUserFile(const std::string& name, std::vector<std::uint8_t> bytes) {
  // A name is kept as the user's file had it, without any folder.
  std::string leaf = name.substr(name.find_last_of("/\\") + 1);
  if (leaf.empty()) leaf = "picture";
  const std::string path = "/" + leaf;
  files[path] = std::move(bytes);
  return path;
}

std::vector<std::string> WebPlatform::TakeWrittenFiles() { return std::exchange(written, {}); }

std::vector<std::uint8_t>* WebPlatform::FileBytes(const std::string& path) {
  const auto found = files.find(path);
  return found == files.end() ? nullptr : &found->second;
}

void WebPlatform::SetClipboardBytes(std::vector<std::uint8_t> bytes, std::string unreadable) {
  clipboard_ = std::move(bytes);
  clipboardUnreadable_ = std::move(unreadable);
}

// The page has no desktop: its key colour is the Linux editor's stand-in.
ColourWord WebPlatform::SystemColour(int index) const { return StandInSystemColour(index); }

int WebPlatform::FontPixels() const { return std::max(1, (kWindowFontPoints * scale_.dpi + 36) / 72); }

int WebPlatform::TextWidth(const std::string& utf8) const {
  return scale_.LayoutWidthOf(dotora_page_text_width(utf8.c_str(), FontPixels(), 0));
}

bool WebPlatform::Exists(const std::string& path) {
  return files.count(path) > 0 || folders.count(path) > 0 || path == kServedManual;
}

FileStatus WebPlatform::InspectFile(const std::string& path) {
  if (folders.count(path) > 0) return {FileStatus::Kind::Folder, 0};
  const auto found = files.find(path);
  if (found == files.end()) return {};
  return {FileStatus::Kind::Regular, found->second.size()};
}

bool WebPlatform::CreateFolder(const std::string& path) {
  folders.insert(path);
  return true;
}

std::optional<std::string> WebPlatform::FileIdentity(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  return path;
}

std::unique_ptr<OpenedPicture> WebPlatform::OpenPictureFile(const std::string& path) {
  const auto found = files.find(path);
  if (found == files.end()) return nullptr;
  return std::make_unique<PagePicture>(found->second, *this);
}

bool WebPlatform::OpenLocalFile(const std::string& path) {
  // The manual lies beside the page: it opens in a new tab.
  const std::string leaf = path.substr(path.find_last_of('/') + 1);
  return dotora_page_open_address(leaf.c_str()) != 0;
}

bool WebPlatform::OpenAddress(const std::string& url) { return dotora_page_open_address(url.c_str()) != 0; }

ClipboardPicture WebPlatform::GetClipboardPicture(std::int64_t maxPixels) {
  // What the script read for this paste, used once: a later paste reads
  // the clipboard again.
  const std::vector<std::uint8_t> bytes = std::exchange(clipboard_, {});
  const std::string unreadable = std::exchange(clipboardUnreadable_, {});
  if (!unreadable.empty()) return {ClipboardPicture::Kind::Unreadable, {}, unreadable};
  if (bytes.empty()) return {};
  const ClipboardJudgement judged = JudgeClipboardBytes(bytes, maxPixels);
  if (judged.answer) return *judged.answer;
  return DecodeClipboardPicture(bytes, judged);
}

}  // namespace dotora
