/*
 * Fills each hash type's capital-letter flag with its built-in default.
 */
#include "hash/HashFormat.h"

HashFormat::HashFormat() {
  for (int t = 0; t < HashTypeCount; ++t) capitalLetterHash[t] = DefaultCapitalLetterHash(t);
}
