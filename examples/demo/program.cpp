// Card programs: a small script compiled, downloaded and started in a card
// thread, one of its variables written and read back by name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "demo.h"
#include "zor/zor.h"

namespace {

// Both variables stand outside main, which is why the lookup below finds speed under an empty
// function name. It must stay a double, because the host writes and reads it through double
// variables.
const char* const kScript =
    "int count;\n"
    "double speed;\n"
    "void main()\n"
    "{\n"
    "Plc_Delay(10);\n"
    "}\n";

void ProgramDemo(Demo& demo, int16_t card) {
  std::error_code ec;
  // Card number and process id keep the folders of parallel runs apart: card 0 in process 4321
  // uses zor-demo-program-0-4321. The error_code overloads report through ec instead of throwing.
  const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) /
                                    ("zor-demo-program-" + std::to_string(card) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir, ec);
  const std::string source = (dir / "demo.txt").string();
  // ZOR_Compile is given only the source path, so this name relies on the image landing beside
  // demo.txt with the extension .bin.
  const std::string image = (dir / "demo.bin").string();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the compiler opens the file.
  std::ofstream(source, std::ios::binary | std::ios::trunc) << kScript;

  TWrongInfo info{};
  // The download is tried only after a good compile, and everything inside needs the program on
  // the card.
  if (demo.Call("ZOR_Compile(source, &info)", ZOR_Compile(source.c_str(), &info)) == 0 &&
      demo.Call("ZOR_Download(card, image)", ZOR_Download(card, image.c_str())) == 0) {
    uint16_t fun = 0;
    demo.Call("ZOR_GetFunId(card, \"main\", &fun)", ZOR_GetFunId(card, "main", &fun));
    demo.Call("ZOR_Bind(card, 0, fun, 0)", ZOR_Bind(card, 0, fun, 0));
    demo.Call("ZOR_RunThread(card, 0)", ZOR_RunThread(card, 0));
    TThreadSts sts{};
    if (demo.Call("ZOR_GetThreadSts(card, 0, &sts)", ZOR_GetThreadSts(card, 0, &sts)) == 0) {
      std::printf("    thread 0: run %u, line %u, error %u\n", sts.run, sts.line, sts.error);
    }

    // The lookup by name fills this descriptor, and both the write and the read of the variable go
    // through it.
    TVarInfo speed{};
    if (demo.Call("ZOR_GetVarId(card, \"\", \"speed\", &speed)", ZOR_GetVarId(card, "", "speed", &speed)) == 0) {
      const double set = 12.5;
      double got = 0;
      demo.Call("ZOR_SetVarValue(card, 0, &speed, &set, 1)", ZOR_SetVarValue(card, 0, &speed, &set, 1));
      if (demo.Call("ZOR_GetVarValue(card, 0, &speed, &got, 1)", ZOR_GetVarValue(card, 0, &speed, &got, 1)) == 0) {
        std::printf("    speed (slot %u) = %.2f\n", speed.id, got);
      }
    }
    // A name the program does not have.
    TVarInfo none{};
    // Fails on purpose, as speed is not a variable of main. The expected value puts the function
    // 0xB003 in the upper half and the reason in the lower; uint32_t keeps the shift from
    // overflowing a signed int.
    demo.Call("ZOR_GetVarId(card, \"main\", \"speed\", &none)", ZOR_GetVarId(card, "main", "speed", &none),
              (uint32_t{0xB003} << 16) | ERR_PROG_NOT_FOUND);
    demo.Call("ZOR_StopThread(card, 0)", ZOR_StopThread(card, 0));
  }
  // Outside the if, so the folder is removed even when compiling or downloading failed.
  std::filesystem::remove_all(dir, ec);
}

const DemoSection kProgram(60, "program", ProgramDemo);

}  // namespace
