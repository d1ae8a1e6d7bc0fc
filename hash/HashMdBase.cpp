/*
 * Loads the four initial words that the MD-frame engines start from.
 */
#include "hash/HashMdBase.h"

void HashMdBase::Init() {
  state[0] = 0x67452301;
  state[1] = 0xEFCDAB89;
  state[2] = 0x98BADCFE;
  state[3] = 0x10325476;
}
