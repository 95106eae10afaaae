// The program's settings file: whatever it holds, the limits stay within their bounds and
// the mail address stays a plain address.
#include "fuzz_input.h"

#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const gaon::AppSettings s = gaon::ParseSettings(gaonfuzz::Bytes(data, size));
    gaonfuzz::Require(s.downloadTimeoutMs >= gaon::kMinDownloadTimeoutMs &&
                      s.downloadTimeoutMs <= gaon::kMaxDownloadTimeoutMs);
    gaonfuzz::Require(s.downloadMaxBytes >= gaon::kMinDownloadMaxBytes && s.downloadMaxBytes <= gaon::kMaxDownloadMaxBytes);
    gaonfuzz::Require(gaon::IsPlainMailAddress(s.supportMailAddress));
    const QUrl mail(QStringLiteral("mailto:") + s.supportMailAddress);
    gaonfuzz::Require(mail.query().isEmpty() && mail.fragment().isEmpty());
    (void)gaon::ProgramAddress(s.promoBaseAddress);
    return 0;
}
