/*
 * Binds the 2001 round tables to id 34; everything else comes from HashWhirlpool.
 */
#include "hash/HashWhirlpool2001.h"

#include "hash/WhirlpoolTables.h"

HashWhirlpool2001::HashWhirlpool2001() : HashWhirlpool(34, kWhirlpool2001Tables) {}
