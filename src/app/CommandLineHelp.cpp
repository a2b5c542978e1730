/*
 * Answers the help and version options with text for the caller to print; the help text begins
 * with the same version line that --version gives alone.
 */
#include "app/CommandLineHelp.h"

#include <cstdio>

namespace dotora {

std::string VersionLine(const std::string& program) {
  // A version such as 23.0 needs 7 bytes with its space, line end and terminator; snprintf would
  // cut a longer one short.
  char text[16];
  std::snprintf(text, sizeof text, " %d.%d\n", DOTORA_VERSION_MAJOR, DOTORA_VERSION_MINOR);
  return program + text;
}

namespace {
const char kUsage[] =
    "使い方: dotora [画像ファイル | qmap]\n"
    "32 × 32 ドットのアイコンを描いて 16 色の .ico ファイルに保存するエディターです。\n"
    "\n"
    "  画像ファイル  .ico .bmp .jpg .gif .png の絵を 32 × 32 に縮めて開きます\n"
    "  qmap          ♪ナビロのアイコン作成として起動します。ウィンドウを閉じると\n"
    "                アイコンをデータフォルダー (~/.local/share/dotora) に書き、\n"
    "                ♪ナビロに知らせます\n"
    "  -h, --help    この説明を表示して終了します\n"
    "  --version     バージョンを表示して終了します\n"
    "\n"
    "キー: Ctrl+Z 元に戻す, Ctrl+S 保存, Ctrl+O 開く, Ctrl+N 新規,\n"
    "      Ctrl+A 全体を選択, Ctrl+C コピー,\n"
    "      Ctrl+X 選択範囲を消去 (クリップボードにはコピーしません),\n"
    "      Ctrl+V または V 貼り付け, Delete 選択範囲を消去, Esc 選択を解除\n"
    "説明書: ツールバーの本のボタン (man dotora)\n";
}  // namespace

std::optional<std::string> CommandLineReply(const std::string& commandLine) {
  // The whole command line must match exactly, so "--help x" gets no reply.
  if (commandLine == "--help" || commandLine == "-h") return VersionLine("dotora") + kUsage;
  if (commandLine == "--version") return VersionLine("dotora");
  return std::nullopt;
}

}  // namespace dotora
