#include "hash/HashWhirlpool2001.h"

#include "hash/WhirlpoolTables.h"

HashWhirlpool2001::HashWhirlpool2001() : HashWhirlpool(34) {}

void HashWhirlpool2001::Update(const uint8_t* data, size_t /*length*/) {
  Compress(data, 1, kWhirlpool2001Tables);
}

void HashWhirlpool2001::UpdateBlocks(const uint8_t* data, size_t count) {
  Compress(data, count, kWhirlpool2001Tables);
}
