#include "shell/qt/QtPlatform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>

#include "platform/FileReplace.h"
#include "io/ClipboardBytes.h"
#include "io/PictureProbe.h"
#include "shell/qt/ArtWork.h"
#include "shell/qt/Controls.h"
#include "shell/decoders/DecodeRequest.h"
#include "shell/decoders/ClipboardDecode.h"
#include "shell/qt/PosixPictureFile.h"
#include "shell/qt/WaylandClipboard.h"
#include "shell/qt/X11Clipboard.h"
#include <qpa/qplatformnativeinterface.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "shell/qt/X11Companion.h"

namespace dotora {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// "description|pattern" as Qt's "description (pattern)" filter: the
// description already names the patterns, so it is used as it stands.
QString QtFilter(const std::string& filter) {
  const QString f = Q(filter);
  const int bar = f.indexOf('|');
  if (bar < 0) return f;
  QString patterns = f.mid(bar + 1);
  patterns.replace(';', ' ');
  QString description = f.left(bar);
  const int paren = description.indexOf('(');
  if (paren >= 0) description = description.left(paren).trimmed();
  return description + " (" + patterns + ")";
}

// The editor's own clipboard picture as the editor keeps it: transparent
// areas laid over white.
Picture ToPicture(const QImage& image) {
  QImage flat;
  if (image.hasAlphaChannel()) {
    flat = QImage(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
  } else {
    flat = image.convertToFormat(QImage::Format_RGB32);
  }
  Picture picture;
  picture.width = flat.width();
  picture.height = flat.height();
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < flat.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
    ColourWord* out = &picture.pixels[static_cast<size_t>(y) * picture.width];
    for (int x = 0; x < flat.width(); ++x) out[x] = MakeColour(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
  }
  return picture;
}

bool TooLarge(QSize size, std::int64_t maxPixels) {
  return size.isValid() && static_cast<std::int64_t>(size.width()) * size.height() > maxPixels;
}

FileChoice ChoiceFor(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  return {S(native), S(QFileInfo(path).fileName())};
}
}  // namespace

int QtPlatform::TextWidth(const std::string& utf8) const { return measure_ ? measure_(utf8) : LabelTextWidth(utf8); }

ColourWord QtPlatform::SystemColour(int index) const { return StandInSystemColour(index); }

std::string QtPlatform::AppDataFolder() {
  return S(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
}

std::string QtPlatform::DesktopFolder() {
  return S(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
}

std::string QtPlatform::ProgramFolder() {
  const QFileInfo exe(QCoreApplication::applicationFilePath());
  const QString real = exe.canonicalFilePath().isEmpty() ? exe.absoluteFilePath() : exe.canonicalFilePath();
  return S(QDir::toNativeSeparators(QFileInfo(real).absolutePath()));
}

char QtPlatform::PathSeparator() const { return QDir::separator().toLatin1(); }

// The name's bytes as they stand: a name that is not UTF-8 (Shift_JIS from
// an old archive) is as good as any other.
bool QtPlatform::Exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool QtPlatform::SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::optional<std::string> QtPlatform::FileIdentity(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

std::string QtPlatform::NameKey(const std::string& path) {
  // The folder by its identity (device and inode), not its spelling: one
  // folder reached through a bind mount, a link or by its own path is one.
  const std::size_t cut = path.find_last_of('/');
  const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (const auto identity = FileIdentity(folder)) return *identity + "/" + name;
  return path;
}

// A descriptor of the folder, open until the program ends: the kernel's
// link to it under /proc follows the folder wherever it is moved. Where
// /proc is missing the folder's own path serves.
std::string QtPlatform::HoldFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return folder;
  const std::string held = "/proc/self/fd/" + std::to_string(fd);
  struct stat open {
  }, reached{};
  if (::fstat(fd, &open) != 0 || ::stat(held.c_str(), &reached) != 0 || open.st_dev != reached.st_dev ||
      open.st_ino != reached.st_ino) {
    ::close(fd);
    return folder;
  }
  return held;
}

// The data folder's parent (the per-user data home) may not exist yet on a
// fresh account, so the missing levels are made too.
bool QtPlatform::CreateFolder(const std::string& path) { return !path.empty() && QDir().mkpath(Q(path)); }

FileStatus QtPlatform::InspectFile(const std::string& path) {
  // stat looks at the name without opening it: a named pipe or a device
  // is told apart before anything could block on it.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return {errno == EACCES ? FileStatus::Kind::NoPermission : FileStatus::Kind::Missing, 0};
  }
  if (S_ISDIR(info.st_mode)) return {FileStatus::Kind::Folder, 0};
  if (!S_ISREG(info.st_mode)) return {FileStatus::Kind::Special, 0};
  if (::access(path.c_str(), R_OK) != 0)
    return {FileStatus::Kind::NoPermission, static_cast<std::uint64_t>(info.st_size)};
  return {FileStatus::Kind::Regular, static_cast<std::uint64_t>(info.st_size)};
}

namespace {
// The busy cursor while a picture is decoded: a large one takes a while.
class BusyCursor {
 public:
  BusyCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      shown_ = true;
    }
  }
  ~BusyCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_ = false;
};

// A picture file judged and decoded through one descriptor.
class QtOpenedPicture : public OpenedPicture {
 public:
  QtOpenedPicture(std::unique_ptr<PosixFile> file, const QtPlatform& platform)
      : file_(std::move(file)), platform_(platform) {}

  FileStatus Status() override { return file_->Status(); }
  std::optional<std::vector<std::uint8_t>> ReadHead(std::size_t maxBytes) override {
    return file_->ReadAt(0, maxBytes);
  }

  LoadedPicture Decode(const PictureRequest& request) override {
    BusyCursor busy;
    PosixFileSource source(*file_);
    return DecodeRequest(source, request, Resolve(request.background, &platform_));
  }

 private:
  std::unique_ptr<PosixFile> file_;
  const QtPlatform& platform_;
};
}  // namespace

std::unique_ptr<OpenedPicture> QtPlatform::OpenPictureFile(const std::string& path) {
  auto file = PosixFile::Open(path);
  if (!file) return nullptr;
  return std::make_unique<QtOpenedPicture>(std::move(file), *this);
}

MessageAnswer QtPlatform::ShowMessage(const MessageRequest& request) {
  BeforeModal();
  QMessageBox box(QMessageBox::Warning, Q(request.title), Q(request.text), QMessageBox::NoButton, parent_);
  switch (request.buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    default:
      return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
}

std::optional<FileChoice> QtPlatform::ShowSaveDialog(const FileDialogRequest& request) {
  BeforeModal();
  // The editor asks its own overwrite question, once.
  const QString path =
      QFileDialog::getSaveFileName(parent_, QString(), Q(request.proposedName), QtFilter(request.filter), nullptr,
                                   QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return ChoiceFor(path);
}

std::optional<FileChoice> QtPlatform::ShowOpenDialog(const FileDialogRequest& request) {
  BeforeModal();
  const QString path =
      QFileDialog::getOpenFileName(parent_, QString(), Q(request.proposedName), QtFilter(request.filter));
  if (path.isEmpty()) return std::nullopt;
  return ChoiceFor(path);
}

void QtPlatform::PutClipboardPicture(const Picture& picture) {
  QGuiApplication::clipboard()->setImage(ImageOf(picture));
}

namespace {
// The one picture type a paste asks another program for, chosen from what
// it offers: the five types the editor decodes, PNG and bitmaps first.
std::optional<std::string> ChoosePictureType(const std::vector<std::string>& offered) {
  for (const char* wanted : {"image/png", "image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/jpeg", "image/gif",
                             "image/x-icon", "image/vnd.microsoft.icon"}) {
    for (const std::string& type : offered)
      if (type == wanted) return type;
  }
  return std::nullopt;
}

// Another program's clipboard, asked through the window system the window
// runs on: the window's own Wayland connection on a Wayland desktop (where
// the X clipboard, if any, is filled only in part), X11 otherwise.
bool OnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

wayland::Connection WaylandConnection() {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return {};
  return {static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")),
          static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"))};
}

std::optional<std::vector<std::string>> OfferedTypes(const ClipboardRequest& request) {
  return OnWayland() ? wayland::ClipboardTargets(WaylandConnection(), request) : x11::ClipboardTargets(request);
}

std::optional<std::vector<std::uint8_t>> OfferedData(const std::string& type, const ClipboardRequest& request) {
  return OnWayland() ? wayland::ClipboardData(WaylandConnection(), type, request) : x11::ClipboardData(type, request);
}
}  // namespace

ClipboardPicture QtPlatform::GetClipboardPicture(std::int64_t maxPixels) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->ownsClipboard()) {
    const QMimeData* mime = clipboard->mimeData();
    if (mime == nullptr || !mime->hasImage()) return {};
    const auto image = qvariant_cast<QImage>(mime->imageData());
    if (image.isNull()) return {};
    if (TooLarge(image.size(), maxPixels)) return {ClipboardPicture::Kind::TooLarge, {}, {}};
    return {ClipboardPicture::Kind::Picture, ToPicture(image), {}};
  }
  // Another program's picture: one type asked for, everything within about
  // a second, its size read from the header before anything is decoded.
  ClipboardRequest request;
  request.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
  const auto offered = OfferedTypes(request);
  if (!offered) return {};
  const auto type = ChoosePictureType(*offered);
  if (!type) return {};
  bool tooLarge = false;
  request.overBound = &tooLarge;
  const auto bytes = OfferedData(*type, request);
  // More than the editor takes is said, as a picture too large to paste.
  if (!bytes) return tooLarge ? ClipboardPicture{ClipboardPicture::Kind::TooLarge, {}, {}} : ClipboardPicture{};
  const ClipboardJudgement judged = JudgeClipboardBytes(*bytes, maxPixels);
  if (judged.answer) return *judged.answer;
  return DecodeClipboardPicture(*bytes, judged);
}

bool QtPlatform::OpenLocalFile(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}

bool QtPlatform::OpenAddress(const std::string& url) { return QDesktopServices::openUrl(QUrl(Q(url))); }

namespace {
std::uint32_t OwnWindowId(const QWidget* window) {
  return window != nullptr ? static_cast<std::uint32_t>(window->winId()) : 0;
}
}  // namespace

bool QtPlatform::CanReachOtherWindows() { return x11::DisplayReachable(); }

bool QtPlatform::ActivateWindowByTitle(const std::string& title) {
  return x11::ActivateWindow(title, OwnWindowId(parent_));
}

bool QtPlatform::SendCompanionMessage(const std::string& title, const std::string& text) {
  return x11::SendCopyData(title, OwnWindowId(parent_), text);
}

}  // namespace dotora
