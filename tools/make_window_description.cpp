// Writes the main window's stored description from its tables:
//   make_window_description program/main_window.bin
// It reads the block back before writing it and refuses one that does not read back the same or
// whose size is not the one the program header gives.
#include <cstdio>
#include <fstream>

#include "program/main_window_data.h"
#include "program/main_window_tables.h"
#include "window/window_data_reader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  const std::vector<std::uint8_t> block = program::MainWindowBlock();
  const auto read_back = window::ReadWindowData(block);
  if (!read_back || read_back->size() != 1 || (*read_back)[0] != program::MainWindowDescription()) {
    std::fprintf(stderr, "the block does not read back as the description it was written from\n");
    return 1;
  }
  if (block.size() != program::kMainWindowDataSize) {
    std::fprintf(stderr, "the block is %zu bytes, the program header says %zu\n", block.size(),
                 program::kMainWindowDataSize);
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(block.data()),
            static_cast<std::streamsize>(block.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %zu bytes\n", argv[1], block.size());
  return 0;
}
