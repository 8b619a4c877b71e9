// The out-of-line parts of the shared test helpers (their QObjects need moc).
#include "test_support.h"

#include <QDesktopServices>

namespace pf::test {

UrlCatcher::UrlCatcher(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "open");
}

UrlCatcher::~UrlCatcher() { QDesktopServices::unsetUrlHandler(scheme_); }

void UrlCatcher::open(const QUrl& url) { urls << url; }

}  // namespace pf::test
