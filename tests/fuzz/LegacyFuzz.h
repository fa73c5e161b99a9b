#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace kranvel::fuzz {

// Imports the older program's file name (relative to the workspace) holding the input, as
// the first start does, in a school of three classes; the database is rolled back after.
int importLegacyFile(const QString &name, const uint8_t *data, size_t size);

} // namespace kranvel::fuzz
