#pragma once
// Files dragged over the window, by OLE drag and drop: while a drag moves,
// the pointer says "copy" only where the window takes files and "no drop"
// elsewhere; a drop there hands the files' names over.
#ifdef _WIN32
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

namespace dotora::win32 {

// The names of the files a drop carries, in UTF-8.
std::vector<std::string> FilesOf(HDROP drop);

class FileDropTarget final : public IDropTarget {
 public:
  // takesFilesAt: whether a drop at this client point is taken;
  // dropped: the client point and the files dropped where they are taken.
  FileDropTarget(HWND window, std::function<bool(POINT)> takesFilesAt,
                 std::function<void(POINT, std::vector<std::string>)> dropped);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override;

 private:
  ~FileDropTarget() = default;
  // The effect to show at a screen point: copy (or what the source allows
  // instead) where files are taken, none elsewhere.
  DWORD EffectAt(POINTL at, DWORD allowed) const;

  LONG references_ = 1;
  HWND window_;
  std::function<bool(POINT)> takesFilesAt_;
  std::function<void(POINT, std::vector<std::string>)> dropped_;
  bool carriesFiles_ = false;  // the drag in progress offers file names
};

}  // namespace dotora::win32
#endif
