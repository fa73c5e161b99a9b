// The answer of the notes file's HTTP request: the first line is the Content-Type header's
// value, the rest the body, decoded as ZaprosHTTP decodes it.
#include "FuzzSupport.h"

#include "server/HttpAnswer.h"

using namespace kranvel;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype end = bytes.indexOf('\n');
    const QByteArray contentType = end < 0 ? bytes : bytes.left(end);
    const QByteArray body = end < 0 ? QByteArray() : bytes.mid(end + 1);
    httpAnswerText(200, contentType, body);
    return 0;
}
