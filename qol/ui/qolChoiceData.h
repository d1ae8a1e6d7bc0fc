#pragma once

#include <cstdint>

/** A small id carried as a choice item's client data, and back. */
namespace qolChoiceData {
inline void* FromId(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
inline int ToId(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }
}  // namespace qolChoiceData
