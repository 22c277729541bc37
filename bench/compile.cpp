// Compile speed: a generated source of about 200,000 lines (16 functions of
// mixed statements), compiled to its three outputs, beside
// `gcc -fsyntax-only` on the same text made valid C by a prelude of
// prototypes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "program/script.h"

namespace {

constexpr int kFunctions = 16;
// A function comes to 624 * 20 block lines, 63 label lines and 6 lines of frame, 12,549 in all; 16
// of them plus the 2 global lines make 200,786.
constexpr int kBlocksPerFunction = 624;  // 20 lines each
constexpr int kBlocksPerLabel = 10;      // at most 64 labels per function

// The statements use just the variables declared at the head of each generated function, and each
// Plc_ call needs a matching prototype in kCPrelude, or gcc rejects the C text.
const char* kBlock[] = {
    "  i = n + 1;",
    "  x = y * 2.5;",
    "  n = a[i];",
    "  v[2] = x;",
    "  a[i] = i % 3;",
    "  b = i < n;",
    "  x = (double)i;",
    "  i = -n;",
    "  y = fabs(x);",
    "  t.acc = x;",
    "  Plc_Delay(10);",
    "  Plc_SetAxCurPos(0, x);",
    "  Plc_GetAxPrfPos(1, &y, 2);",
    "  Plc_ServoOn(a[i], 1);",
    "  Plc_WaitForVarEq(i, 3);",
    nullptr,  // the jump of the block's label group
    "  // a comment line",
    "  Plc_SetAxMvPara(0, 1.0, 2.0, x);",
    "  n = i << 2;",
    "",
};

// Goes into the C file alone and is not counted in Source::lines, so both rates divide the same
// line count.
const char* kCPrelude =
    "typedef struct { double acc, dec, velStart; int smoothTime; } TTrapPrm;\n"
    "double fabs(double);\n"
    "void Plc_Delay(int);\n"
    "void Plc_SetAxCurPos(int, double);\n"
    "void Plc_GetAxPrfPos(int, double*, int);\n"
    "void Plc_ServoOn(int, int);\n"
    "void Plc_WaitForVarEq(double, double);\n"
    "void Plc_SetAxMvPara(int, double, double, double);\n";

struct Source {
  std::string dir;
  std::string script;  // path of the script source
  std::string c;       // path of the C text
  size_t lines = 0;
};

// Built on the first call and shared afterwards; the benchmarks call it ahead of their timing
// loops, so generating the text is not measured.
Source& Generated() {
  static Source s = [] {
    Source src;
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("zor-bench-compile-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    src.dir = dir.string() + "/";
    std::string text;
    text.reserve(8 << 20);
    text += "int g, h[16];\ndouble gd;\n";
    src.lines = 2;
    for (int f = 0; f < kFunctions; ++f) {
      text += "int f" + std::to_string(f) + "(int p, double q) {\n";
      text += "  int i, n, b, a[8];\n  double x, y, v[8];\n  TTrapPrm t;\n";
      src.lines += 4;
      for (int k = 0; k < kBlocksPerFunction; ++k) {
        // Ten blocks share a label: k = 30 to 39 all give "L3". The label line is written once,
        // ahead of block 30, so every jump of the group goes backward to it. Names may repeat
        // across functions because labels have function scope.
        const std::string label = 'L' + std::to_string(k / kBlocksPerLabel);
        if (k % kBlocksPerLabel == 0) {
          text += label + ": i = 0;\n";
          ++src.lines;
        }
        for (const char* line : kBlock) {
          text += line ? std::string(line) : "  if (b) goto " + label + ";";
          text += '\n';
          ++src.lines;
        }
      }
      text += "  return p;\n}\n";
      src.lines += 2;
    }
    src.script = src.dir + "bench.txt";
    src.c = src.dir + "bench.c";
    // Each temporary stream is closed at the end of its statement, so the text is on disk before a
    // compiler opens it.
    std::ofstream(src.script, std::ios::binary) << text;
    std::ofstream(src.c, std::ios::binary) << kCPrelude << text;
    return src;
  }();
  return s;
}

// Mean seconds per iteration, kept for the summary in main. The library may run a benchmark
// several times with growing iteration counts; the last completed run stands. Zero means none
// completed.
double g_compileSeconds = 0;
double g_gccSeconds = 0;

void BM_Compile(benchmark::State& state) {
  const Source& src = Generated();
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    TWrongInfo info{};
    const uint32_t rc = zor::ProgCompile(src.script.c_str(), &info);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (rc != 0) {
      state.SkipWithError(("compile failed at line " + std::to_string(*info.pLine)).c_str());
      return;
    }
  }
  g_compileSeconds = total / static_cast<double>(state.iterations());
  state.counters["lines"] = static_cast<double>(src.lines);
  // The library multiplies this by the iterations and divides by the elapsed time: 200,786 lines,
  // 10 iterations in 2 s give 1,003,930 lines/s.
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(src.lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Compile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_GccSyntaxOnly(benchmark::State& state) {
  const Source& src = Generated();
  // The measured time includes starting the shell and gcc. A missing gcc also shows as a non-zero
  // status, since the shell reports it that way.
  const std::string cmd = "gcc -fsyntax-only -x c '" + src.c + "' 2>/dev/null";
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (rc != 0) {
      state.SkipWithError("gcc -fsyntax-only failed or is missing");
      return;
    }
  }
  g_gccSeconds = total / static_cast<double>(state.iterations());
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(src.lines), benchmark::Counter::kIsIterationInvariantRate);
}
// Wall time matters here: the work happens in a child process, whose CPU time the benchmark's own
// CPU clock does not include.
BENCHMARK(BM_GccSyntaxOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // If a filter left out both benchmarks, this call generates the files, only for them to be
  // removed below.
  const Source& src = Generated();
  // The ratio needs both means, so a filtered or failed benchmark suppresses the line. With 0.5 s
  // for gcc and 0.02 s here it prints 25.0x.
  if (g_compileSeconds > 0 && g_gccSeconds > 0) {
    std::printf("source: %zu lines; compile %.0f lines/s; gcc -fsyntax-only %.0f lines/s; %.1fx faster\n",
                src.lines, static_cast<double>(src.lines) / g_compileSeconds,
                static_cast<double>(src.lines) / g_gccSeconds, g_gccSeconds / g_compileSeconds);
  }
  std::error_code ec;
  // The error_code overload reports a failed removal through ec instead of throwing, so the exit
  // status stays 0.
  std::filesystem::remove_all(src.dir, ec);
  return 0;
}
