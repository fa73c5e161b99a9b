// The older program's "nagruz.ini" imported at the first start.
#include "FuzzSupport.h"
#include "LegacyFuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    kranvel::fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return kranvel::fuzz::importLegacyFile(QStringLiteral("nagruz.ini"), data, size);
}
