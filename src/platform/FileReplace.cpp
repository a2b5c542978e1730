#include "platform/FileReplace.h"

#include "platform/TemporaryFiles.h"

namespace dotora {

std::string FileFailureText(const FileFailure& failure) {
  switch (failure.error) {
    case FileError::None:
      return {};
    case FileError::FolderMissing:
      return "保存先のフォルダーが見つかりません。";
    case FileError::PermissionDenied:
      return "書き込む権限がありません。";
    case FileError::DiskFull:
      return "ディスクの空き容量が足りません。";
    case FileError::ReadOnlyFileSystem:
      return "読み取り専用のディスクです。";
    case FileError::IsFolder:
      return "同じ名前のフォルダーがあります。";
    case FileError::BadName:
      return "このファイル名は使えません。";
    case FileError::DiskError:
      return "ディスクの読み書きでエラーが起きました。";
    case FileError::NotFlushed:
      return "保存しましたが、ディスクへの書き込みを確かめられませんでした。";
    case FileError::AlreadyExists:
      return "同じ名前のファイルが既にあります。";
    case FileError::Interrupted:
      return "中断されたため書き込みませんでした。";
    case FileError::Other:
      break;
  }
  return "書き込みに失敗しました (エラー番号 " + std::to_string(failure.code) + ")。";
}

namespace {
// Writes every byte, going on after short writes; a write that makes no
// progress without saying why counts as a full disk, its usual cause.
FileFailure WriteAll(FileSteps& steps, std::intptr_t handle, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t written = 0;
    const FileFailure failure = steps.Write(handle, bytes.data() + done, bytes.size() - done, &written);
    if (failure) return failure;
    if (written == 0) return {FileError::DiskFull, 0};
    done += written;
  }
  return {};
}
}  // namespace

FileFailure CheckReplaceable(FileSteps& steps, const std::string& path) {
  std::string target;
  return steps.CheckTarget(path, &target);
}

namespace {
FileFailure PutFileContents(FileSteps& steps, const std::string& path, const std::vector<std::uint8_t>& bytes,
                            bool replace) {
  std::string target;
  if (const FileFailure refused = steps.CheckTarget(path, &target)) return refused;
  TemporaryFile temporary;
  // Created and noted in one step an interruption cannot split, and known
  // to it until the file has its final name or is gone; once the program
  // is being interrupted no temporary file is begun.
  int noted = -1;
  {
    const TemporaryFileCreation creation;
    if (!creation.Allowed()) return {FileError::Interrupted, 0};
    if (const FileFailure failure = steps.CreateTemporaryBeside(target, &temporary)) return failure;
    noted = NoteTemporaryFile(temporary.path);
  }

  FileFailure failure = WriteAll(steps, temporary.handle, bytes);
  if (!failure) failure = steps.Sync(temporary.handle);
  // The close is checked too: some file systems report a failed write only here.
  const FileFailure closed = steps.Close(temporary.handle);
  if (!failure) failure = closed;
  if (!failure) failure = steps.Rename(temporary.path, target, replace);
  if (failure) steps.Remove(temporary.path);
  ForgetTemporaryFile(noted);
  if (failure) return failure;
  // The new contents are in place; a folder that cannot be flushed means
  // they might not survive a power loss, which the user is told.
  if (const FileFailure unflushed = steps.SyncFolderOf(target)) return {FileError::NotFlushed, unflushed.code};
  return {};
}
}  // namespace

FileFailure ReplaceFileContents(FileSteps& steps, const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return PutFileContents(steps, path, bytes, true);
}

FileFailure WriteNewFileContents(FileSteps& steps, const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return PutFileContents(steps, path, bytes, false);
}

}  // namespace dotora
