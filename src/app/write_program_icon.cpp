// Build-time tool: writes the program's icon, made by the editor's own .ico
// writer, for the Windows program's resources.
// Usage: dotora_program_icon OUTPUT.ico
#include <fstream>

#include "app/ButtonPictures.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto bytes = dotora::ProgramIconFile();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
