#include "hash/HashWhirlpool2003.h"

#include "hash/WhirlpoolTables.h"

HashWhirlpool2003::HashWhirlpool2003() : HashWhirlpool(35) {}

void HashWhirlpool2003::Update(const uint8_t* data, size_t /*length*/) {
  Compress(data, 1, kWhirlpool2003Tables);
}

void HashWhirlpool2003::UpdateBlocks(const uint8_t* data, size_t count) {
  Compress(data, count, kWhirlpool2003Tables);
}
