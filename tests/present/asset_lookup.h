// Finds a handle's catalogue entry, so tests name assets by handle, not by file.
#pragma once

#include <stdexcept>

#include "present/assets.h"

inline const AssetEntry& EntryOf(const int* handle) {
  for (const AssetEntry& entry : assetCatalogue)
    if (entry.handle == handle) return entry;
  throw std::logic_error("handle not in the catalogue");
}
