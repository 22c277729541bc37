// Object dictionaries of the virtual card's EtherCAT slaves and drives,
// served through the SDO commands of the communication processor: reads
// (0x230 by slave, 0x232 by axis channel) upload an object's bytes, writes
// (0x231, 0x233) store them.  A chosen object answers with an abort code.
//
//   zor::sim::EcatObjects objects(dir.card(0));
//   objects.Set(EcatObjects::By::Axis, 2, 0x6061, 0, {8});
//   objects.Abort(EcatObjects::By::Axis, 2, 0x609A, 0, 0x06020000);
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

#include "virtual_card.h"

namespace zor::sim {

class EcatObjects {
 public:
  enum class By : uint8_t { Slave, Axis };
  struct Access {
    By by;
    uint32_t who;
    uint16_t index;
    uint16_t subIndex;
    bool write;
    std::vector<uint8_t> data;  // written bytes, or the bytes read
  };
  // The card status of an aborted transfer; its abort code comes with it.
  static constexpr uint32_t kAbortStatus = 0x0E;
  // Abort code of an object the dictionary does not hold.
  static constexpr uint32_t kNoObject = 0x06020000;

  explicit EcatObjects(VirtualCard& card);  // installs the four handlers
  EcatObjects(const EcatObjects&) = delete;
  EcatObjects& operator=(const EcatObjects&) = delete;

  void Set(By by, uint32_t who, uint16_t index, uint16_t subIndex, std::vector<uint8_t> bytes);
  // Successive reads answer these values in turn; the last one stays.
  void SetReads(By by, uint32_t who, uint16_t index, uint16_t subIndex, std::vector<std::vector<uint8_t>> values);
  void Abort(By by, uint32_t who, uint16_t index, uint16_t subIndex, uint32_t abortCode);
  std::optional<std::vector<uint8_t>> Get(By by, uint32_t who, uint16_t index, uint16_t subIndex) const;
  std::vector<Access> Log() const;  // every SDO transfer so far, in order

 private:
  using Key = std::tuple<By, uint32_t, uint16_t, uint16_t>;
  struct Object {
    std::vector<std::vector<uint8_t>> reads;  // front: the next read's value
    uint32_t abort = 0;
  };
  ArmAnswer Read(By by, const ArmRequest& req);
  ArmAnswer Write(By by, const ArmRequest& req);

  mutable std::mutex mu_;
  std::map<Key, Object> objects_;
  std::vector<Access> log_;
};

}  // namespace zor::sim
