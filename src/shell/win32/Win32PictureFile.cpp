#include "shell/win32/Win32PictureFile.h"

#ifdef _WIN32
#include <windows.h>
#include <objidl.h>

#include <algorithm>
#include <atomic>

#include "shell/win32/Win32Services.h"

namespace dotora::win32 {

namespace {
// Reads `size` bytes at `offset` with one positioned read; how many came.
DWORD ReadAtOffset(HANDLE handle, std::uint64_t offset, void* out, DWORD size) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  if (!ReadFile(handle, out, size, &got, &where)) return 0;  // ERROR_HANDLE_EOF past the end
  return got;
}

// The open file as a read-only IStream with a position of its own, for WIC.
class HandleStream final : public IStream {
 public:
  explicit HandleStream(HANDLE handle) : handle_(handle) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (id == IID_IUnknown || id == IID_ISequentialStream || id == IID_IStream) {
      *out = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE Read(void* out, ULONG size, ULONG* read) override {
    const DWORD got = ReadAtOffset(handle_, at_, out, size);
    at_ += got;
    if (read != nullptr) *read = got;
    return got == size ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* now) override {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle_, &size)) return STG_E_SEEKERROR;
    const std::int64_t base = origin == STREAM_SEEK_SET   ? 0
                              : origin == STREAM_SEEK_CUR ? static_cast<std::int64_t>(at_)
                                                          : size.QuadPart;
    const std::int64_t target = base + move.QuadPart;
    if (target < 0) return STG_E_INVALIDFUNCTION;
    at_ = static_cast<std::uint64_t>(target);
    if (now != nullptr) now->QuadPart = at_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD) override {
    if (stat == nullptr) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle_, &size)) return STG_E_ACCESSDENIED;
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = static_cast<ULONGLONG>(size.QuadPart);
    stat->grfMode = STGM_READ;
    return S_OK;
  }
  // Reading is all a decoder does.
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT STDMETHODCALLTYPE Clone(IStream** out) override {
    if (out == nullptr) return E_POINTER;
    auto* copy = new HandleStream(handle_);
    copy->at_ = at_;
    *out = copy;
    return S_OK;
  }

 private:
  HANDLE handle_;
  std::uint64_t at_ = 0;
  std::atomic<ULONG> references_{1};
};
}  // namespace

std::unique_ptr<OpenFile> OpenFile::Open(const std::string& path) {
  // Shared with readers only: no writer, no rename over it, no delete,
  // until the picture is decoded.
  const HANDLE handle = CreateFileW(FilePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::unique_ptr<OpenFile>(new OpenFile(handle));
}

OpenFile::~OpenFile() { CloseHandle(static_cast<HANDLE>(handle_)); }

FileStatus OpenFile::Status() const {
  const HANDLE handle = static_cast<HANDLE>(handle_);
  if (GetFileType(handle) != FILE_TYPE_DISK) return {FileStatus::Kind::Special, 0};
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return {FileStatus::Kind::Missing, 0};
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileStatus::Kind::Folder, 0};
  return {FileStatus::Kind::Regular, (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow};
}

std::optional<std::vector<std::uint8_t>> OpenFile::ReadAt(std::uint64_t offset, std::size_t maxBytes) const {
  return ReadFileRange(Status(), offset, maxBytes, [this](std::uint8_t* out, std::size_t size, std::uint64_t at) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
    return static_cast<long long>(ReadAtOffset(static_cast<HANDLE>(handle_), at, out, want));
  });
}

IStream* OpenFile::NewStream() const { return new HandleStream(static_cast<HANDLE>(handle_)); }

std::size_t OpenFileSource::Read(std::uint8_t* out, std::size_t size) {
  const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
  const DWORD got = ReadAtOffset(static_cast<HANDLE>(file_.Handle()), at_, out, want);
  at_ += got;
  return got;
}

}  // namespace dotora::win32
#endif
