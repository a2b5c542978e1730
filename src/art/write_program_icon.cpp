// Build-time tool: writes the program's icon at the sizes Windows shows it
// (16, 32, 48 and 256 pixels), for the Windows program's resources.
// Usage: dotora_program_icon OUTPUT.ico
#include <fstream>

#include "art/ProgramIcon.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto bytes = dotora::ProgramIconSetFile();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
