// The virtual card's program processor: it records downloads and answers
// thread, variable, binding, event, task and command-list requests from
// what it was told.  It does not run programs, events or lists.
//
//   zor::sim::ProgramCard prog(dir.card(0));   // installs its handlers
//   ... ZOR_Download, ZOR_SetVarValue, ZOR_CmdListAxMove ...
//   prog.Program();                             // the functions received
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "virtual_card.h"

namespace zor::sim {

class ProgramCard {
 public:
  struct Instr {
    std::vector<uint16_t> code, desc;
  };
  struct Function {
    uint16_t funcIdx = 0, returnType = 0;
    std::vector<Instr> instrs;
  };
  struct Thread {
    uint16_t funId = 0, page = 0;
    uint16_t mode = 0;  // the last run request: 0 stopped, 1 run, 2 step, 3 to a line, 5 periodic
    uint16_t line = 0, period = 0, priority = 0;
  };

  explicit ProgramCard(VirtualCard& card);

  std::vector<Function> Program() const;
  Thread ThreadState(uint16_t thread) const;

 private:
  // Entries of one command list as the card took them (the words after the command code).
  struct CmdList {
    std::vector<std::vector<uint16_t>> entries;
    uint16_t mode = 0, priority = 0, started = 0;
    uint32_t loops = 0;
  };
  static constexpr uint32_t kCmdListCapacity = 1024;

  DspAnswer Serve(const DspRequest& req);
  DspAnswer ServeProgram(uint16_t cmd, const std::vector<uint16_t>& w);
  DspAnswer ServeEvent(uint16_t cmd, const std::vector<uint16_t>& w);
  DspAnswer ServeList(uint16_t cmd, const std::vector<uint16_t>& w);

  struct Binding {
    uint16_t thread, varId, kind;
    std::vector<uint16_t> record;  // in the Bind request's order
  };

  mutable std::mutex mu_;
  std::vector<Function> program_;
  std::map<uint16_t, Thread> threads_;
  std::map<uint32_t, std::vector<uint16_t>> vars_;  // (page + 1) << 16 | slot: four words
  std::vector<Binding> bindings_;
  std::map<uint16_t, std::vector<uint16_t>> events_;  // the event's words
  std::map<uint16_t, uint16_t> triggers_;
  std::map<uint16_t, std::vector<uint16_t>> tasks_;  // type, then the data words
  std::map<uint16_t, std::vector<uint16_t>> links_;
  std::map<uint16_t, CmdList> lists_;
};

}  // namespace zor::sim
