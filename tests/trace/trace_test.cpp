// The API-call trace: record layout, value lines, call-text conversions, the
// gate of the shared switches, cutting, and several processes at once.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "api/frame.h"
#include "platform/clock.h"
#include "platform/socket_unix.h"
#include "platform/trace_switches.h"
#include "skip.h"
#include "test_paths.h"
#include "trace/connection.h"
#include "trace/trace.h"
#include "trace_monitor.h"
#include "trace_session.h"
#include "zor/zor.h"

namespace zor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using test::kTraceStamp;

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClockHooks hooks;
    hooks.localTime = test::FixedTraceTime;
    platform::SetClockHooks(&hooks);
  }
  void TearDown() override { platform::SetClockHooks(nullptr); }

  test::TraceMonitor monitor;
};

// An export of a made-up family, as families write them.
constexpr auto kTestGet = dsp::TraceOnly(0x0405, dsp::TracedWhen(TraceWhen(TraceGroup::Sys)),
                                         "ZOR_TestGetValue(cardIndex=%d,&pValue);rtn = 0x%X\n\n",
                                         dsp::Show(dsp::Line<1>(TraceKind::Int, "pValue")));
constexpr auto kTestSet = dsp::TraceOnly(0x0406, dsp::TracedWhen(kTraceAlways),
                                         "ZOR_TestSetValue(cardIndex=%d,value=%d);rtn = 0x%X\n\n");
ApiRtn TestGetValue(int16_t cardIndex, uint32_t reason, uint16_t* pValue) {
  return ExportWith<kTestGet>([&] { return reason; }, cardIndex, pValue);
}
ApiRtn TestSetValue(int16_t cardIndex, uint32_t reason, int16_t value) {
  return ExportWith<kTestSet>([&] { return reason; }, cardIndex, value);
}

TEST(ApiResult, Composition) {
  struct Case {
    ApiId id;
    uint32_t reason;
    ApiRtn expected;
  };
  const Case cases[] = {
      {0x0002, 0, 0},
      {0x0002, ERR_CARD_INDEX, 0x00020021},
      {0x0004, ERR_OPEN_OPTION, 0x00048005},
      {0x0500, ERR_CARD_NOT_OPEN, 0x05008000},
      {0x3400, 0x00012345, 0x34002345},  // only the low half of a card status survives
      {0x3400, 0x00010000, 0x34000000},  // a status of 65536: the identifier alone, still a failure
      {0xF002, ERR_NULL_ARG, 0xF0020009},
      {0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApiCompose(c.id, c.reason), c.expected) << std::hex << c.id << " " << c.reason;
    EXPECT_EQ(ApiCompose(c.id, static_cast<int32_t>(c.reason)), c.expected);
  }
  static_assert(ApiCompose(0x0003, 33) == 0x00030021);
}

TEST_F(TraceTest, RecordLayoutWithAndWithoutError) {
  ZOR_HookPipeConfig(1);
  ZOR_HookGetApiGroup(9, 1);
  uint16_t value = 7;
  EXPECT_EQ(TestGetValue(0, ERR_CARD_NO_INTERFACE, &value), 0x04058004u);
  EXPECT_EQ(monitor.TakeOne(), std::string("ERROR  ") + kTraceStamp + "pValue = 7;\nZOR_TestGetValue(cardIndex=0,&pValue);rtn = 0x8004\n\n");

  // A status whose low half is 0: no "ERROR  ", rtn 0x0, though the result is not 0.
  EXPECT_EQ(TestSetValue(2, 0x10000, -5), 0x04060000u);
  EXPECT_EQ(monitor.TakeOne(), std::string(kTraceStamp) + "ZOR_TestSetValue(cardIndex=2,value=-5);rtn = 0x0\n\n");

  EXPECT_EQ(TestSetValue(3, 0, 1), 0u);
  EXPECT_EQ(monitor.TakeOne(), std::string(kTraceStamp) + "ZOR_TestSetValue(cardIndex=3,value=1);rtn = 0x0\n\n");
}

TEST_F(TraceTest, ValueLineFormats) {
  struct Rec {
    int16_t a;
    int32_t b;
    double c;
  };
  const Rec rec{-2, -70000, 1.5};
  const uint32_t space = 70000;  // shown as a signed 16-bit number: 4464
  const uint8_t byte = 200;
  const int32_t neg = -1;
  const uint32_t big = 0xFFFFFFFFu;
  const float fl = 0.25f;
  const int64_t wide = -5000000000LL;
  const char code[] = "G1";
  const double eq[] = {1.0, 2.5, -3.0};
  const int16_t dirs[] = {1, 0};
  const Rec* none = nullptr;
  const int32_t* nullInt = nullptr;

  ZOR_HookPipeConfig(1);
  const TraceValue lines[] = {
      tv::Int("pSpace", &space),
      tv::UInt("pU", &big),
      tv::UChar("pB", &byte),
      tv::Long("pL", &neg),
      tv::ULong("pUL", &big),
      tv::Hex("pH", &space),
      tv::Double("pD", &eq[1]),
      tv::Float("pF", &fl),
      tv::String("pathName", "/tmp/x.cfg"),
      tv::Char(code),
      tv::LongLong("pSysTime", &wide),
      tv::UInt("filterTime", 300),  // a value passed by value
      tv::Int("rec.a", &rec, &Rec::a),
      tv::Long("rec.b", &rec, &Rec::b),
      tv::Double("rec.c", &rec, &Rec::c),
      tv::Long("none.b", none, &Rec::b),  // a null record: no line
      tv::Long("pNull", nullInt),          // a null pointer: no line
      tv::String("pNullText", nullptr),
      tv::Doubles("pAxEqu", eq, 3, 4),  // numbered by axis from 4
      tv::Ints("pDir", dirs, 2, -1),    // one line per element under one name
      tv::Ints("pEmpty", dirs, 0),      // count 0: no line
  };
  EXPECT_EQ(TraceRecord(kTraceAlways, 0, lines, "ZOR_T(cardIndex=%d);rtn = 0x%X\n\n", int16_t{1}), 1);
  EXPECT_EQ(monitor.TakeOne(), std::string(kTraceStamp) +
                        "pSpace = 4464;\n"
                        "pU = 65535;\n"
                        "pB = 200;\n"
                        "pL = -1;\n"
                        "pUL = 4294967295;\n"
                        "pH = 0x11170;\n"
                        "pD = 2.500000;\n"
                        "pF = 0.250000;\n"
                        "pathName = /tmp/x.cfg;\n"
                        "pCodeArray = 'G';\n"
                        "pSysTime = -5000000000;\n"
                        "filterTime = 300;\n"
                        "rec.a = -2;\n"
                        "rec.b = -70000;\n"
                        "rec.c = 1.500000;\n"
                        "pAxEqu[4] = 1.000000;\n"
                        "pAxEqu[5] = 2.500000;\n"
                        "pAxEqu[6] = -3.000000;\n"
                        "pDir = 1;\n"
                        "pDir = 0;\n"
                        "ZOR_T(cardIndex=1);rtn = 0x0\n\n");
}

TEST_F(TraceTest, CallTextConversionsGetTheirCTypes) {
  ZOR_HookPipeConfig(1);
  // Each argument is converted to the type its conversion names: %ld a long
  // from an int32_t, %lu an unsigned long, %hhu an unsigned char, %d of a u32
  // its bits as int, %lf a double from a float.  %ld is the original host's
  // 32-bit long: a u32 shows as its signed value.
  TraceRecord(kTraceAlways, 0x12345678, {},
              "ZOR_C(a=%ld,b=%lu,c=%hhu,d=%d,e=%lf,f=%u,g=%s,h=%lld,i=%x,j=%ld,k=%ld,%%);rtn = 0x%X\n\n", int32_t{-7},
              uint32_t{4000000000u}, 300, uint32_t{0xFFFFFFFFu}, 0.5f, int16_t{-1}, "all", int64_t{-1}, 255,
              uint32_t{0xFFFFFFFFu}, uint32_t{0x80000000u});
  EXPECT_EQ(monitor.TakeOne(), std::string("ERROR  ") + kTraceStamp +
                        "ZOR_C(a=-7,b=4000000000,c=44,d=-1,e=0.500000,f=4294967295,g=all,h=-1,i=ff,j=-1,"
                        "k=-2147483648,%);rtn = 0x5678\n\n");
}

TEST_F(TraceTest, HookOffTouchesNoSocket) {
  uint16_t value = 1;
  ZOR_HookGetApiGroup(9, 1);
  EXPECT_EQ(TestGetValue(0, 0, &value), 0u);
  EXPECT_EQ(TestSetValue(0, 5, 1), 0x04060005u);
  EXPECT_FALSE(TraceGateOpen(kTraceAlways));
  EXPECT_EQ(TracePipeConnect(), 1);
  monitor.Drain();
  EXPECT_EQ(monitor.Connections(), 0u);
  EXPECT_TRUE(monitor.Records().empty());

  // Armed, the first traced call connects; disarmed again, nothing more.
  ZOR_HookPipeConfig(1);
  TestSetValue(0, 0, 1);
  ZOR_HookPipeConfig(0);
  TestSetValue(0, 0, 2);
  monitor.Drain();
  EXPECT_EQ(monitor.Connections(), 1u);
  EXPECT_THAT(monitor.Texts(), ElementsAre(HasSubstr("value=1)")));
}

TEST_F(TraceTest, GroupSwitchesGateOnlyGetSide) {
  ZOR_HookPipeConfig(1);
  uint16_t value = 3;
  TestGetValue(0, 0, &value);  // group 9 off: nothing
  TestSetValue(0, 0, 4);       // the Set side has no group
  monitor.Drain();
  EXPECT_THAT(monitor.Texts(), ElementsAre(HasSubstr("ZOR_TestSetValue")));
  monitor.Clear();

  ZOR_HookGetApiGroup(9, 1);
  TestGetValue(0, 0, &value);
  ZOR_HookGetApiGroup(9, 0);
  TestGetValue(0, 0, &value);
  monitor.Drain();
  EXPECT_THAT(monitor.Texts(), ElementsAre(HasSubstr("ZOR_TestGetValue")));

  // The program family gates its Set side by group 19.
  EXPECT_FALSE(TraceGateOpen(TraceWhen(TraceGroup::Prog)));
  ZOR_HookGetApiGroup(19, 1);
  EXPECT_TRUE(TraceGateOpen(TraceWhen(TraceGroup::Prog)));
}

TEST_F(TraceTest, SwitchArgumentsOutsideTheirValuesChangeNothing) {
  platform::TraceSwitches& sw = platform::TraceSwitchesShared();
  const struct {
    int16_t group, enable;
  } ignored[] = {{20, 1}, {0, 1}, {-1, 1}, {9, 2}, {9, -1}};
  for (const auto& c : ignored) EXPECT_EQ(ZOR_HookGetApiGroup(c.group, c.enable), 0u);
  for (int g = 1; g <= kTraceGroupCount; ++g) EXPECT_EQ(sw.Group(g)->load(), 0) << g;
  EXPECT_EQ(ZOR_HookPipeConfig(2), 0u);
  EXPECT_EQ(sw.hook.load(), 0);
  ZOR_HookPipeConfig(1);
  EXPECT_EQ(ZOR_HookPipeConfig(-1), 0u);
  EXPECT_EQ(sw.hook.load(), 1);
}

TEST_F(TraceTest, SharedObjectLayout) {
  // The fields in their order: connected, groups 18, 17, 19, 16 ... 1, hook.
  ZOR_HookGetApiGroup(18, 1);
  ZOR_HookGetApiGroup(19, 1);
  ZOR_HookGetApiGroup(1, 1);
  ZOR_HookPipeConfig(1);
  TestSetValue(0, 0, 0);  // connects
  char name[96];
  std::snprintf(name, sizeof name, "/zor.%u.trace.test.%ld", static_cast<unsigned>(geteuid()),
                static_cast<long>(getpid()));
  const int fd = shm_open(name, O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  void* p = mmap(nullptr, 42, PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  ASSERT_NE(p, MAP_FAILED);
  uint16_t raw[21];
  std::memcpy(raw, p, sizeof raw);
  munmap(p, 42);
  EXPECT_THAT(raw, ElementsAre(1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1));
}

TEST_F(TraceTest, NoMonitorWritesNothingAndTheNextCallTriesAgain) {
  const std::string path = monitor.Path();
  setenv("ZOR_TRACE_PIPE", (path + ".absent").c_str(), 1);
  ZOR_HookPipeConfig(1);
  EXPECT_EQ(TraceRecord(kTraceAlways, 0, {}, "ZOR_A();rtn = 0x%X\n\n"), 0);
  EXPECT_EQ(platform::TraceSwitchesShared().connected.load(), 0);
  setenv("ZOR_TRACE_PIPE", path.c_str(), 1);
  EXPECT_EQ(TraceRecord(kTraceAlways, 0, {}, "ZOR_B();rtn = 0x%X\n\n"), 1);
  EXPECT_EQ(monitor.TakeOne(), std::string(kTraceStamp) + "ZOR_B();rtn = 0x0\n\n");
}

TEST_F(TraceTest, ReconnectsAfterHookOffAndOn) {
  ZOR_HookPipeConfig(1);
  TestSetValue(0, 0, 1);
  ZOR_HookPipeConfig(0);  // closes this process's connection
  EXPECT_EQ(platform::TraceSwitchesShared().connected.load(), 0);
  ZOR_HookPipeConfig(1);
  TestSetValue(0, 0, 2);
  monitor.Drain();
  EXPECT_EQ(monitor.Connections(), 2u);
  EXPECT_EQ(monitor.Records().size(), 2u);
}

// Another process switching the hook off and on clears the shared connected
// switch; this process's own connection stays open and keeps sending.
TEST_F(TraceTest, AnotherProcessSwitchingOffAndOnKeepsThisConnection) {
  platform::TraceSwitches& sw = platform::TraceSwitchesShared();
  ZOR_HookPipeConfig(1);
  TestSetValue(0, 0, 1);
  sw.hook.store(0);  // as the other process's ZOR_HookPipeConfig(0), then (1)
  sw.connected.store(0);
  sw.hook.store(1);
  TestSetValue(0, 0, 2);
  monitor.Drain();
  EXPECT_EQ(monitor.Connections(), 1u);
  EXPECT_THAT(monitor.Texts(), ElementsAre(std::string(kTraceStamp) + "ZOR_TestSetValue(cardIndex=0,value=1);rtn = 0x0\n\n",
                                           std::string(kTraceStamp) + "ZOR_TestSetValue(cardIndex=0,value=2);rtn = 0x0\n\n"));
}

// A monitor that accepts and then never reads: the traced calls wait a
// bounded time once the socket is full, then go on without their records.
TEST_F(TraceTest, AMonitorThatStopsReadingDoesNotHoldTheCalls) {
  ZOR_HookPipeConfig(1);
  TestSetValue(0, 0, 1);
  monitor.Drain();  // accepted; from now on nothing is read
  ASSERT_EQ(monitor.Connections(), 1u);
  monitor.Clear();
  std::string text(4000, 'x');
  static constexpr auto kLong = dsp::TraceOnly(
      0x0407, dsp::TracedWhen(kTraceAlways), "ZOR_TestLong(cardIndex=%d);rtn = 0x%X\n\n",
      dsp::Show(dsp::Value([](const auto& a) { return tv::String("pathName", std::get<1>(a)); })));
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < 2000; ++k) ExportWith<kLong>([] { return 0; }, int16_t{0}, text.c_str());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ZOR_HookPipeConfig(0);
  // What the socket held arrives whole; the rest is counted.
  monitor.Drain();
  for (const auto& r : monitor.Records()) EXPECT_THAT(r.text, ::testing::EndsWith("ZOR_TestLong(cardIndex=0);rtn = 0x0\n\n"));
  EXPECT_EQ(monitor.Records().size() + platform::TraceSwitchesShared().dropped.load(), 2000u);
}

// A monitor that keeps reading, but slowly: 100 bytes every 50 ms from each
// connection, until it is told to read to the end.  Its records are what it
// read, split after each "\n\n".
class SlowMonitor {
 public:
  explicit SlowMonitor(std::string path) : path_(std::move(path)) {
    sockaddr_un addr;
    listen_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (!platform::FillAddress(path_, &addr) || listen_ < 0 ||
        bind(listen_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_, 8) != 0) {
      ADD_FAILURE() << "cannot listen on " << path_;
    }
    reader_ = std::thread([this] { Run(); });
  }
  ~SlowMonitor() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    for (const Conn& c : conns_) close(c.fd);
    close(listen_);
    unlink(path_.c_str());
  }
  SlowMonitor(const SlowMonitor&) = delete;
  SlowMonitor& operator=(const SlowMonitor&) = delete;

  const std::string& Path() const { return path_; }
  // Reads at full speed from now on, until every connection has ended.
  bool ReadToTheEnd(int timeoutMs) {
    fast_ = true;
    for (int waited = 0; !ended_; waited += 10) {
      if (waited >= timeoutMs) return false;
      usleep(10000);
    }
    reader_.join();
    return true;
  }
  // Once read to the end: every record, and the bytes left after the last
  // "\n\n".
  std::vector<std::string> Records() const {
    std::vector<std::string> out;
    for (const Conn& c : conns_) {
      size_t at = 0;
      for (size_t end; (end = c.text.find("\n\n", at)) != std::string::npos; at = end + 2)
        out.push_back(c.text.substr(at, end + 2 - at));
      if (at != c.text.size()) out.push_back("unfinished: " + c.text.substr(at));
    }
    return out;
  }

 private:
  struct Conn {
    int fd;
    bool open;
    std::string text;
  };
  void Run() {
    char buf[65536];
    while (!stop_) {
      for (int fd; (fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) conns_.push_back({fd, true, {}});
      bool open = false;
      for (Conn& c : conns_) {
        if (!c.open) continue;
        const ssize_t n = recv(c.fd, buf, fast_ ? sizeof buf : 100, MSG_DONTWAIT);
        if (n > 0) c.text.append(buf, static_cast<size_t>(n));
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) c.open = false;
        open = open || c.open;
      }
      if (fast_ && !conns_.empty() && !open) break;
      usleep(fast_ ? 1000 : 50000);
    }
    ended_ = true;
  }

  std::string path_;
  int listen_ = -1;
  std::vector<Conn> conns_;  // the reader's until it ended
  std::atomic<bool> fast_{false}, stop_{false}, ended_{false};
  std::thread reader_;
};

// Records of TestSetValue(thread, 0, k) calls: each must be whole, and each
// thread's values must rise.  How many records each thread has.
std::vector<int> RecordsPerThread(const std::vector<std::string>& records, int threads) {
  std::vector<int> last(threads, -1), count(threads, 0);
  for (const std::string& r : records) {
    int t = -1, value = -1;
    std::sscanf(r.c_str(), "[2024-3-7]9:5:2:45  ZOR_TestSetValue(cardIndex=%d,value=%d", &t, &value);
    if (t < 0 || t >= threads || r != std::string(kTraceStamp) + "ZOR_TestSetValue(cardIndex=" + std::to_string(t) +
                                          ",value=" + std::to_string(value) + ");rtn = 0x0\n\n") {
      ADD_FAILURE() << "not a whole record of a thread: " << r;
      continue;
    }
    EXPECT_GT(value, last[t]) << "thread " << t;
    last[t] = value;
    ++count[t];
  }
  return count;
}

// Eight threads tracing at once to a monitor that keeps up: every record
// arrives, whole, each thread's in its order, and nothing is dropped.
TEST_F(TraceTest, AMonitorThatKeepsUpGetsEveryRecordOfEveryThread) {
  ZOR_HookPipeConfig(1);
  constexpr int kThreads = 8, kCalls = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int k = 0; k < kCalls; ++k) {
        TestSetValue(static_cast<int16_t>(t), 0, static_cast<int16_t>(k));
        usleep(1000);
      }
    });
  }
  monitor.WaitRecords(kThreads * kCalls, 30000);
  for (std::thread& t : threads) t.join();
  monitor.Drain();
  EXPECT_EQ(RecordsPerThread(monitor.Texts(), kThreads), std::vector<int>(kThreads, kCalls));
  EXPECT_EQ(platform::TraceSwitchesShared().dropped.load(), 0u);
}

// A slow monitor costs each traced call a few milliseconds at most, one
// thread or eight: what cannot go out in time is dropped and counted, and
// what the monitor gets are whole records, each thread's in its order.
TEST_F(TraceTest, ASlowMonitorSetsNoPaceAndGetsWholeRecords) {
  SlowMonitor slow(monitor.Path() + ".slow");
  setenv("ZOR_TRACE_PIPE", slow.Path().c_str(), 1);
  ZOR_HookPipeConfig(1);
  const struct {
    int threads, calls;
  } rounds[] = {{1, 600}, {8, 400}};
  int16_t nextThread = 0;
  int made = 0;
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.threads);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < round.threads; ++t) {
      threads.emplace_back([thread = nextThread++, calls = round.calls] {
        for (int k = 0; k < calls; ++k) TestSetValue(thread, 0, static_cast<int16_t>(k));
      });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    made += round.threads * round.calls;
  }
  ZOR_HookPipeConfig(0);  // ends the connection
  ASSERT_TRUE(slow.ReadToTheEnd(10000));

  const std::vector<int> got = RecordsPerThread(slow.Records(), nextThread);
  const uint64_t dropped = platform::TraceSwitchesShared().dropped.load();
  EXPECT_GT(dropped, 0u);
  EXPECT_EQ(std::accumulate(got.begin(), got.end(), uint64_t{0}) + dropped, static_cast<uint64_t>(made));
}

TEST_F(TraceTest, LongRecordsAreCutAndEndWithTheCallText) {
  ZOR_HookPipeConfig(1);
  std::vector<double> values(2000, 123456.789);
  const std::string text = "ZOR_GetMany(cardIndex=0,count=2000);rtn = 0x0\n\n";
  TraceRecord(kTraceAlways, 0, {tv::Doubles("pValueArray", values.data(), 2000)},
              "ZOR_GetMany(cardIndex=%d,count=%d);rtn = 0x%X\n\n", 0, 2000);
  const std::string rec = monitor.TakeOne();
  EXPECT_LE(rec.size(), static_cast<size_t>(kTraceLineSize - kTraceLineStart));
  EXPECT_GT(rec.size(), static_cast<size_t>(kTraceLineSize - kTraceLineStart - 64));
  ASSERT_GE(rec.size(), text.size());
  EXPECT_EQ(rec.substr(rec.size() - text.size()), text);
  // Cut between whole lines.
  const std::string body = rec.substr(0, rec.size() - text.size());
  EXPECT_EQ(body.back(), '\n');
  EXPECT_THAT(body, ::testing::EndsWith("] = 123456.789000;\n"));

  // A value line longer than the buffer is left out; the call text still comes.
  std::string path(9000, 'a');
  TraceRecord(kTraceAlways, 0, {tv::String("pathName", path.c_str())}, "ZOR_Load(cardIndex=%d,&pathName);rtn = 0x%X\n\n",
              1);
  EXPECT_EQ(monitor.TakeOne(), std::string(kTraceStamp) + "ZOR_Load(cardIndex=1,&pathName);rtn = 0x0\n\n");
}

// Children made by fork, each sending records of its own while the parent
// sends too.  Every record arrives whole, from its sender's own connection.
TEST_F(TraceTest, SeveralProcessesTraceAtOnce) {
  ZOR_HookPipeConfig(1);
  TestSetValue(0, 0, 99);  // the parent connects first; children inherit the descriptor
  constexpr int kChildren = 2;
  constexpr int kRecords = 40;
  pid_t kids[kChildren];
  for (int c = 0; c < kChildren; ++c) {
    kids[c] = fork();
    ASSERT_GE(kids[c], 0);
    if (kids[c] == 0) {
      std::vector<int32_t> values(600, c + 1);
      for (int r = 0; r < kRecords; ++r)
        TraceRecord(kTraceAlways, 0, {tv::Longs("pV", values.data(), 600, -1)},
                    "ZOR_Child(child=%d,record=%d);rtn = 0x%X\n\n", c, r);
      _exit(0);
    }
  }
  for (int r = 0; r < kRecords; ++r) TestSetValue(0, 0, static_cast<int16_t>(r));
  ASSERT_TRUE(monitor.WaitRecords(1 + kRecords * (kChildren + 1)));
  for (pid_t k : kids) {
    int status = 0;
    waitpid(k, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  monitor.Drain();
  EXPECT_EQ(monitor.Connections(), 1u + kChildren);

  int next[kChildren] = {};
  int parentRecords = 0;
  for (const auto& rec : monitor.Records()) {
    if (rec.pid == getpid()) {
      ++parentRecords;
      EXPECT_THAT(rec.text, ::testing::MatchesRegex("\\[2024-3-7\\]9:5:2:45  ZOR_TestSetValue\\(cardIndex=0,value=[0-9]+\\);rtn = 0x0\n\n"));
      continue;
    }
    int c = rec.pid == kids[0] ? 0 : rec.pid == kids[1] ? 1 : -1;
    ASSERT_GE(c, 0) << "record from an unknown process " << rec.pid;
    std::string expected = kTraceStamp;
    for (int i = 0; i < 600; ++i) expected += "pV = " + std::to_string(c + 1) + ";\n";
    expected += "ZOR_Child(child=" + std::to_string(c) + ",record=" + std::to_string(next[c]++) + ");rtn = 0x0\n\n";
    EXPECT_EQ(rec.text, expected);
  }
  EXPECT_EQ(parentRecords, 1 + kRecords);
  EXPECT_EQ(next[0], kRecords);
  EXPECT_EQ(next[1], kRecords);
}

// A process that maps the switches by name sees another process's switching.
TEST_F(TraceTest, SwitchesAreSharedBetweenProcesses) {
  char name[96];
  std::snprintf(name, sizeof name, "/zor.%u.trace.test.%ld", static_cast<unsigned>(geteuid()),
                static_cast<long>(getpid()));
  const pid_t kid = fork();
  ASSERT_GE(kid, 0);
  if (kid == 0) {
    platform::TraceSwitchesUseObject(name);  // a mapping of its own, by name
    ZOR_HookGetApiGroup(4, 1);
    ZOR_HookPipeConfig(1);
    _exit(0);
  }
  int status = 0;
  waitpid(kid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(TraceGateOpen(TraceWhen(TraceGroup::Ecat)));
  EXPECT_FALSE(TraceGateOpen(TraceWhen(TraceGroup::Sys)));
}

// Switches that processes left on are off again for the first process that
// maps them after all others ended; while one still has them, they stay.
TEST_F(TraceTest, SwitchesStartOffWhenNoOtherProcessHasThem) {
  const std::string name = "/zor." + std::to_string(geteuid()) + ".trace.test.left." + std::to_string(getpid());
  shm_unlink(name.c_str());
  auto child = [&name](int16_t group) {
    const pid_t kid = fork();
    if (kid == 0) {
      platform::TraceSwitchesUseObject(name.c_str());
      ZOR_HookGetApiGroup(group, 1);
      ZOR_HookPipeConfig(1);
      _exit(0);  // ends without switching off
    }
    int status = 0;
    waitpid(kid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  ASSERT_TRUE(child(5));
  platform::TraceSwitchesUseObject(name.c_str());  // the only process now: all off
  EXPECT_EQ(platform::TraceSwitchesShared().hook.load(), 0);
  EXPECT_FALSE(TraceGateOpen(TraceWhen(TraceGroup::HEcat)));
  ASSERT_TRUE(child(6));  // this process has them mapped: the child's switching stays
  EXPECT_TRUE(TraceGateOpen(TraceWhen(TraceGroup::Local)));
  ZOR_HookPipeConfig(0);
  shm_unlink(name.c_str());
}

// The monitor program prints each record with its sender's process id.
TEST_F(TraceTest, MonitorProgramPrintsRecordsWithPid) {
  const std::optional<std::string> built = test::BuiltProgram("zor-trace-monitor");
  if (!built) ZOR_SKIP_LACKING("zor-trace-monitor is not built");
  const std::string& program = *built;
  const std::string path = monitor.Path() + "2";
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t kid = fork();
  ASSERT_GE(kid, 0);
  if (kid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  setenv("ZOR_TRACE_PIPE", path.c_str(), 1);
  ZOR_HookPipeConfig(1);
  // The monitor may still be starting: retry until a record was written.
  bool written = false;
  for (int i = 0; i < 500 && !written; ++i) {
    written = TraceRecord(kTraceAlways, 0x21, {}, "ZOR_M(v=%d);rtn = 0x%X\n\n", 8) == 1;
    if (!written) usleep(10000);
  }
  ASSERT_TRUE(written);
  std::string got;
  const std::string want = '[' + std::to_string(getpid()) + "] ERROR  " + kTraceStamp + "ZOR_M(v=8);rtn = 0x21\n\n";
  char buf[512];
  while (got.find(want) == std::string::npos) {
    pollfd pfd{out[0], POLLIN, 0};
    if (poll(&pfd, 1, 10000) <= 0) break;
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  kill(kid, SIGTERM);
  waitpid(kid, nullptr, 0);
  close(out[0]);
  EXPECT_THAT(got, HasSubstr(want));
}

}  // namespace
}  // namespace zor
