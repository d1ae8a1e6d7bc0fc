/*
 * Binds the 2003 round tables to id 35; everything else comes from HashWhirlpool.
 */
#include "hash/HashWhirlpool2003.h"

#include "hash/WhirlpoolTables.h"

HashWhirlpool2003::HashWhirlpool2003() : HashWhirlpool(35, kWhirlpool2003Tables) {}
