#pragma once

#include <string>

/** One record of the hash type registry. */
class HashData {
 public:
  HashData(int id, int hexLength, std::string name, std::string description, std::string displayName)
      : id(id),
        hexLength(hexLength),
        name(std::move(name)),
        description(std::move(description)),
        displayName(std::move(displayName)) {}
  virtual ~HashData() = default;

  int id;
  /** Hex digits of a value of this type; 0 for the pseudo types. */
  int hexLength;
  /** Registry name; also the name the settings store the type by. */
  std::string name;
  /** Longer name for help texts; set only for the HAVAL types. */
  std::string description;
  /** Name shown to the user when it differs from `name` (pseudo types). */
  std::string displayName;
};
