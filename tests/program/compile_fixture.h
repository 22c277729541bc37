// A fresh folder per test, sources written into it, and readers of the three
// outputs.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "program/script.h"

namespace zor::test {

// A file that can't be opened reads as an empty string, just like an empty file.
inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
}

// The returned path ends in a slash, so callers append a file name directly.
inline std::string MakeTempDir(const char* tag) {
  std::random_device rd;
  for (;;) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (std::string("zor-") + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::error_code ec;
    // False if the name is already taken; the loop then draws new random numbers, so a folder is
    // never shared with another test.
    if (std::filesystem::create_directory(dir, ec)) return dir.string() + "/";
  }
}

// One instruction of a program image.
struct Instr {
  std::vector<uint16_t> code;  // opcode first
  std::vector<uint16_t> desc;  // mask first
};
struct ImageFunction {
  uint16_t funcIdx = 0;
  uint16_t returnType = 0;
  std::vector<Instr> instrs;
};

// Joins bytes to words, low byte first: 0x34 0x12 gives 0x1234. An odd last byte is dropped.
inline std::vector<uint16_t> Words(const std::string& bytes) {
  std::vector<uint16_t> w;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Without the cast to uint8_t, a char of 0x80 or more could be sign-extended and spoil the
    // high byte.
    w.push_back(static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  return w;
}

// A function is its index, return type and instruction count; each instruction is a counted run of
// code words, then a counted run of descriptor words. So 1, 6, 1, 2, 0x0020, 10, 0 is function 1
// with one instruction of two code words and no descriptor.
inline std::vector<ImageFunction> ParseImage(const std::vector<uint16_t>& w) {
  std::vector<ImageFunction> fns;
  size_t p = 0;
  // Past the end this yields 0xDEAD instead of reading out of bounds, so a cut image shows up as
  // wrong values in a comparison.
  auto next = [&]() { return p < w.size() ? w[p++] : uint16_t{0xDEAD}; };
  while (p < w.size()) {
    ImageFunction f;
    f.funcIdx = next();
    f.returnType = next();
    const uint16_t n = next();
    for (uint16_t i = 0; i < n; ++i) {
      Instr in;
      const uint16_t nc = next();
      for (uint16_t k = 0; k < nc; ++k) in.code.push_back(next());
      const uint16_t nd = next();
      for (uint16_t k = 0; k < nd; ++k) in.desc.push_back(next());
      f.instrs.push_back(in);
    }
    fns.push_back(f);
  }
  return fns;
}

// rc is what the compile call returned; the other fields are copied from the error record, so they
// stay with this compile.
struct CompileResult {
  uint32_t rc = 0;
  int code = 0;
  uint32_t line = 0;
  std::string file;
};

class CompileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = MakeTempDir("compile"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return dir_ + name; }
  std::string Write(const std::string& name, const std::string& text) const {
    WriteFile(Path(name), text);
    return Path(name);
  }

  // Writes the source as `name` and compiles it.
  CompileResult Compile(const std::string& source, const std::string& name = "prog.txt") {
    return CompilePath(Write(name, source));
  }
  CompileResult CompilePath(const std::string& path) {
    TWrongInfo info{};
    CompileResult r;
    r.rc = ProgCompile(path.c_str(), &info);
    const script::ErrorRecord& e = script::LastError();
    r.code = e.code;
    r.line = e.line;
    r.file = e.file;
    return r;
  }

  std::vector<ImageFunction> Image(const std::string& base = "prog") const {
    return ParseImage(Words(ReadFile(Path(base + ".bin"))));
  }
  std::string Ini(const std::string& base = "prog") const { return ReadFile(Path(base + ".ini")); }
  std::string Listing() const { return ReadFile(Path("temp.txt")); }

  // The instructions of main() in a source "void main() {\n<body>\n}\n"
  // after the given globals.
  std::vector<Instr> Body(const std::string& body, const std::string& globals = "") {
    const CompileResult r = Compile(globals + "void main() {\n" + body + "\n}\n");
    // EXPECT, because ASSERT can't be used in a function that returns a value. After a failed
    // compile without an image, the result is empty.
    EXPECT_EQ(r.rc, 0u) << "code " << r.code << " line " << r.line;
    const auto fns = Image();
    if (fns.empty()) return {};
    // main() comes last in the source built above, and its instructions are taken from the last
    // function of the image.
    return fns.back().instrs;
  }

  std::string dir_;
};

}  // namespace zor::test
