/*
 * Answers OLE's calls while something is dragged over the window, and reads the file names out of
 * an HDROP. DragEnter records whether the data offers file names; EffectAt combines that with the
 * window's own answer for the pointer's position. Drop makes the same choice again before it
 * fetches the names and passes them to the callback.
 */
#include "shell/win32/Win32DropTarget.h"

#ifdef _WIN32
#include "shell/win32/Win32Services.h"

namespace dotora::win32 {

namespace {
FORMATETC FileNamesFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }
}  // namespace

std::vector<std::string> FilesOf(HDROP drop) {
  std::vector<std::string> files;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // The length asked for leaves out the NUL, but the copy writes one: "a.png" needs 6
    // characters, and the resize below cuts back to 5.
    std::wstring name(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size()));
    name.resize(name.size() - 1);
    files.push_back(Utf8(name));
  }
  return files;
}

FileDropTarget::FileDropTarget(HWND window, std::function<bool(POINT)> takesFilesAt,
                               std::function<void(POINT, std::vector<std::string>)> dropped)
    : window_(window), takesFilesAt_(std::move(takesFilesAt)), dropped_(std::move(dropped)) {}

HRESULT FileDropTarget::QueryInterface(REFIID id, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDropTarget)) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG FileDropTarget::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG FileDropTarget::Release() {
  // Kept in a local because the object may be gone by the return.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

DWORD FileDropTarget::EffectAt(POINTL at, DWORD allowed) const {
  POINT client{at.x, at.y};
  ScreenToClient(window_, &client);
  if (!carriesFiles_ || !takesFilesAt_(client)) return DROPEFFECT_NONE;
  // The first allowed effect in this order wins: a source offering link and move gets link.
  for (const DWORD effect : {DROPEFFECT_COPY, DROPEFFECT_LINK, DROPEFFECT_MOVE})
    if ((allowed & effect) != 0) return effect;
  return DROPEFFECT_NONE;
}

HRESULT FileDropTarget::DragEnter(IDataObject* data, DWORD, POINTL at, DWORD* effect) {
  FORMATETC format = FileNamesFormat();
  // DragOver is given no data object, so the answer is kept for it.
  carriesFiles_ = data != nullptr && data->QueryGetData(&format) == S_OK;
  *effect = EffectAt(at, *effect);
  return S_OK;
}

HRESULT FileDropTarget::DragOver(DWORD, POINTL at, DWORD* effect) {
  *effect = EffectAt(at, *effect);
  return S_OK;
}

HRESULT FileDropTarget::DragLeave() {
  carriesFiles_ = false;
  return S_OK;
}

HRESULT FileDropTarget::Drop(IDataObject* data, DWORD, POINTL at, DWORD* effect) {
  *effect = EffectAt(at, *effect);
  // Cleared only after EffectAt has read it.
  carriesFiles_ = false;
  if (*effect == DROPEFFECT_NONE || data == nullptr) return S_OK;
  FORMATETC format = FileNamesFormat();
  STGMEDIUM medium{};
  if (data->GetData(&format, &medium) != S_OK) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
  std::vector<std::string> files = FilesOf(static_cast<HDROP>(medium.hGlobal));
  // The names are copies by now; this frees the HDROP they came from.
  ReleaseStgMedium(&medium);
  POINT client{at.x, at.y};
  ScreenToClient(window_, &client);
  dropped_(client, std::move(files));
  return S_OK;
}

}  // namespace dotora::win32
#endif
