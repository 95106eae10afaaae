// The promotion settings file ("user_img.txt"): the three values, the picture names and
// addresses built from them, and the safety rule that keeps a name inside its folder.
#include "fuzz_input.h"

#include "shell/promotion.h"

namespace promotion = gaon::shell::promotion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = gaonfuzz::InputFile(gaonfuzz::Bytes(data, size), "user_img.txt");
    const gaon::Result<promotion::PromoValues> read = promotion::ReadPromoValues(path);
    if (!read) return 0;
    const promotion::PromoValues& values = read.value();
    gaonfuzz::Require(values.memberCode.toUcs4().size() <= promotion::kMaxPromoCodeLength);
    for (const QString& name :
         {promotion::TopPictureName(values.memberCode), promotion::BottomPictureName(values.salespersonCode)}) {
        if (!promotion::IsSafePictureName(name)) continue;
        gaonfuzz::Require(!name.contains(u'/') && !name.contains(u'\\'));
        const QUrl url = promotion::PictureAddress(QStringLiteral("http://promo.example/p"), QStringLiteral("aaa"), name);
        gaonfuzz::Require(url.host() == u"promo.example");
    }
    const QUrl site = promotion::WebAddress(values.siteAddress);
    if (site.isValid()) gaonfuzz::Require(site.scheme() == u"http" || site.scheme() == u"https");
    return 0;
}
